#include "cli/DirectLines.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/Utf8.h"
#include "markup/CodeStream.h"
#include "markup/Writers.h"

namespace cli {

namespace {

using markup::takesNoCode;

// The units of the character at `at` of a line not yet checked: 0 where it is not UTF-8, which
// stops the writing; with kAsciiOnly 0 at any byte that is not ASCII, for a line that is first
// taken to have as many characters as bytes. A type of its own, so that the writer's loop has it
// inline.
template <bool kAsciiOnly>
struct LineCharacter {
    std::size_t operator()(std::string_view line, std::size_t at) const {
        if (static_cast<unsigned char>(line[at]) < 0x80) {
            return 1;
        }
        return kAsciiOnly ? 0 : utf8SequenceLength(line, at);
    }
};

template <class Shape>
std::string slotsOf(std::int16_t alpha, std::span<const markup::PairColour> colours) {
    std::string slots;
    markup::appendSlots<char, Shape>(slots, alpha, colours);
    return slots;
}

}  // namespace

DirectLines::DirectLines(markup::Gradient gradient, Form form, bool skipWhitespace)
    : gradient_(std::move(gradient)),
      form_(form == Form::Html ? markup::CodeForm::Html : markup::CodeForm::Classic),
      compact_(form == Form::Compact),
      skipWhitespace_(skipWhitespace),
      alpha_(static_cast<std::int16_t>(gradient_.alpha + 1)),
      closing_(markup::codeClosingBytes(form_)),
      kept_(kKeptLengths + 1) {}

std::string DirectLines::slotsOf(std::size_t characters) const {
    const std::vector<markup::PairColour> colours =
        markup::gradientColours(gradient_, static_cast<std::int64_t>(characters));
    return form_ == markup::CodeForm::Classic ? cli::slotsOf<markup::GameCodeShape>(alpha_, colours)
                                              : cli::slotsOf<markup::FontTagShape>(alpha_, colours);
}

const std::string& DirectLines::slotsMade(std::size_t characters) {
    if (characters > kKeptLengths) {
        longLine_ = slotsOf(characters);
        return longLine_;
    }
    kept_[characters] = slotsOf(characters);
    return kept_[characters];
}

void DirectLines::appendSolid(std::string_view line, OutputBuffer& out) {
    // A compact line is one code around the line too, and none around whitespace alone.
    if ((skipWhitespace_ || compact_) && std::all_of(line.begin(), line.end(), takesNoCode<char>)) {
        out.append(line);
        return;
    }
    const std::size_t head = form_ == markup::CodeForm::Classic
                                 ? markup::kFullHeadLength<markup::GameCodeShape>
                                 : markup::kFullHeadLength<markup::FontTagShape>;
    out.append(std::string_view(slotsFor(1)).substr(0, head));
    out.append(line);
    out.append(closing_);
}

bool DirectLines::append(std::string_view line, OutputBuffer& out) {
    if (line.empty()) {
        return true;
    }
    if (gradient_.stops.size() == 1) {
        if (countUtf8(line).invalidAt) {
            return false;
        }
        if (compact_ && line.find('|') != std::string_view::npos) {
            return appendThroughThePlan(line, out);
        }
        appendSolid(line, out);
        return true;
    }
    // Room for a code around every byte (a slot copied whole runs past its code).
    char* const start = out.room(markup::slotCodesRoom(form_, line.size()));
    const auto put = [&](auto asciiOnly, std::size_t characters) {
        const char* const slots = slotsFor(characters).data();
        const LineCharacter<asciiOnly()> length;
        if (compact_) {
            return markup::putCompactCodes(start, slots, line, length);
        }
        return markup::putSlotCodes(form_, skipWhitespace_, start, slots, line, length);
    };
    // A line of a list is most likely ASCII, whose characters are its bytes: it is written with
    // the codes of that many characters at once, and counted and written again only when it
    // turns out not to be. A long line is counted first, its codes being made for it alone.
    char* to = nullptr;
    if (line.size() <= kKeptLengths) {
        to = put(std::true_type(), line.size());
    }
    if (to == nullptr) {
        // The codes are chosen for the characters the line has if it is UTF-8; the writing
        // checks that it is.
        to = put(std::false_type(), utf8Leads(line));
    }
    if (to != nullptr) {
        out.commit(to);
        return true;
    }
    // A compact line with a bar goes through the plan, which tells a line that is not UTF-8.
    return compact_ && appendThroughThePlan(line, out);
}

bool DirectLines::appendThroughThePlan(std::string_view line, OutputBuffer& out) const {
    std::u16string text;
    if (appendUtf16(line, text)) {
        return false;
    }
    appendUtf8(markup::writeCompact(markup::gradientPlan(gradient_, text)), out);
    return true;
}

}  // namespace cli
