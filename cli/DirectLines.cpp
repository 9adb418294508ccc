#include "cli/DirectLines.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "cli/Utf8.h"
#include "markup/CodeShape.h"
#include "markup/Writers.h"

namespace cli {

namespace {

using markup::takesNoCode;

// The shape of each form's codes, known when compiling from their spelling so that the copy of a
// code is a few fixed-size moves rather than calls of a size found at run time: the head, the
// closing, and the slot of whole 16-byte blocks that holds a head, one byte of text and a
// closing. slotsOf checks the heads the code writer makes against them.
struct Shape {
    std::size_t head;
    std::size_t closing;
    std::size_t slot;
};
template <class CodeShape>
constexpr Shape shapeFrom() {
    constexpr std::size_t head = markup::kFullHeadLength<CodeShape>;
    constexpr std::size_t closing = CodeShape::kClosing.size();
    return {head, closing, (head + 1 + closing + 15) / 16 * 16};
}
constexpr Shape kClassic = shapeFrom<markup::GameCodeShape>();
constexpr Shape kHtml = shapeFrom<markup::FontTagShape>();

constexpr Shape shapeOf(markup::CodeForm form) {
    return form == markup::CodeForm::Classic ? kClassic : kHtml;
}

// Writes a code for each character of the line: the character's slot is copied whole, with the
// closing after a one-byte text, and a longer character is written over the slot's text and
// closing and followed by the closing again. A slot runs up to slot - head - closing - 1 bytes
// past the code, which the caller leaves room for. Checks each longer character as it goes and
// returns nullptr at the first sequence that is not UTF-8; with kAsciiOnly, at the first byte
// that is not ASCII.
template <Shape kShape, bool kSkipWhitespace, bool kAsciiOnly>
char* putCodes(char* to, const char* slot, std::string_view line) {
    const char* const bytes = line.data();
    const std::size_t size = line.size();
    for (std::size_t at = 0; at < size; slot += kShape.slot) {
        if (kSkipWhitespace && takesNoCode(bytes[at])) {
            *to++ = bytes[at++];
            continue;
        }
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            std::memcpy(to, slot, kShape.slot);
            to[kShape.head] = bytes[at++];
            to += kShape.head + 1 + kShape.closing;
            continue;
        }
        const std::size_t length = kAsciiOnly ? 0 : utf8SequenceLength(line, at);
        if (length == 0) {
            return nullptr;
        }
        std::memcpy(to, slot, kShape.head);
        to += kShape.head;
        for (std::size_t k = 0; k < length; ++k) {
            to[k] = bytes[at + k];
        }
        std::memcpy(to + length, slot + kShape.head + 1, kShape.closing);
        to += length + kShape.closing;
        at += length;
    }
    return to;
}

template <Shape kShape, bool kAsciiOnly>
char* putCodes(char* to, const char* slot, std::string_view line, bool skipWhitespace) {
    return skipWhitespace ? putCodes<kShape, true, kAsciiOnly>(to, slot, line)
                          : putCodes<kShape, false, kAsciiOnly>(to, slot, line);
}

template <bool kAsciiOnly>
char* putCodes(markup::CodeForm form, char* to, const char* slot, std::string_view line,
               bool skipWhitespace) {
    return form == markup::CodeForm::Classic
               ? putCodes<kClassic, kAsciiOnly>(to, slot, line, skipWhitespace)
               : putCodes<kHtml, kAsciiOnly>(to, slot, line, skipWhitespace);
}

// The compact writer's choices for a line of one colour per character with no bar and no line
// break: a code where the drawn colour changes, none for spaces and tabs, and a reset at the end.
// Whitespace waiting for the next drawn character goes before the next code as long as it stood
// in the colour then in force, and after it from the first that did not; the same before the
// reset at the end. Writes from `to` on, which has room for a head per character, the line, the
// reset and a slot, and returns the end; returns nullptr at a bar and at the first sequence that
// is not UTF-8, and with kAsciiOnly at the first byte that is not ASCII.
template <bool kAsciiOnly>
char* putCompact(char* to, const char* slots, std::string_view line) {
    // Compact codes are classic codes, whole: a head with its digits and no closing.
    constexpr std::size_t slot = kClassic.slot;
    constexpr std::size_t head = kClassic.head;
    // The colour digits of a head, which tell its drawn colour from another's.
    const auto colourOf = [&](std::size_t character) {
        std::uint64_t digits = 0;
        std::memcpy(&digits, slots + character * slot + 2, sizeof digits);
        return digits;
    };
    const char* const bytes = line.data();
    // The digits of the colour in force; none are zero bytes, so 0 is no colour yet.
    std::uint64_t inForce = 0;
    // The whitespace waiting runs from the last drawn character to `at`: where it starts in the
    // line and the index of its first character.
    std::size_t blankFrom = 0;
    std::size_t blankCharacter = 0;
    std::size_t character = 0;
    const auto putBlanks = [&](std::size_t from, std::size_t end) {
        for (; from < end; ++from) {
            *to++ = bytes[from];
        }
    };
    // The whitespace from `blankFrom` to `end`, with `code` put before the first of it that did
    // not stand in the colour in force.
    const auto putBlanksAround = [&](std::size_t end, const char* code, auto codeBytes) {
        std::size_t split = blankFrom;
        for (std::size_t k = 0; split < end && colourOf(blankCharacter + k) == inForce; ++k) {
            ++split;
        }
        putBlanks(blankFrom, split);
        std::memcpy(to, code, codeBytes());
        to += codeBytes();
        putBlanks(split, end);
    };
    std::size_t at = 0;
    while (at < line.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead <= ' ' && takesNoCode(bytes[at])) {
            ++at;
            ++character;
            continue;
        }
        const std::size_t length = lead < 0x80 ? 1 : kAsciiOnly ? 0 : utf8SequenceLength(line, at);
        if (lead == '|' || length == 0) {
            return nullptr;
        }
        const std::uint64_t colour = colourOf(character);
        const char* const code = slots + character * slot;
        if (colour == inForce) {
            putBlanks(blankFrom, at);
        } else if (blankFrom == at) {
            // The whole slot at once; the character and what follows overwrite its tail.
            std::memcpy(to, code, slot);
            to += head;
            inForce = colour;
        } else {
            putBlanksAround(at, code, std::integral_constant<std::size_t, head>());
            inForce = colour;
        }
        if (length == 1) {
            *to++ = bytes[at++];
        } else {
            for (std::size_t k = 0; k < length; ++k) {
                to[k] = bytes[at + k];
            }
            to += length;
            at += length;
        }
        ++character;
        blankFrom = at;
        blankCharacter = character;
    }
    if (inForce != 0) {
        putBlanksAround(line.size(), markup::kResetCode.data(),
                        std::integral_constant<std::size_t, markup::kResetCode.size()>());
    } else {
        putBlanks(blankFrom, line.size());
    }
    return to;
}

}  // namespace

DirectLines::DirectLines(markup::Gradient gradient, Form form, bool skipWhitespace)
    : gradient_(std::move(gradient)),
      form_(form == Form::Html ? markup::CodeForm::Html : markup::CodeForm::Classic),
      compact_(form == Form::Compact),
      skipWhitespace_(skipWhitespace),
      alpha_(static_cast<std::int16_t>(gradient_.alpha + 1)),
      closing_(markup::codeClosingBytes(form_)),
      kept_(kKeptLengths + 1) {
    if (closing_.size() != shapeOf(form_).closing) {
        throw std::logic_error("the code writer's closing changed length");
    }
}

std::string DirectLines::slotsOf(std::size_t characters) const {
    const Shape shape = shapeOf(form_);
    std::string slots;
    for (const markup::PairColour& colour :
         markup::gradientColours(gradient_, static_cast<std::int64_t>(characters))) {
        const std::string head = markup::codeHeadBytes(form_, alpha_, colour);
        // Every colour of a gradient has both digits in each pair, so all heads are as long.
        if (head.size() != shape.head) {
            throw std::logic_error("the code writer's heads changed length");
        }
        std::string slot = head + ' ' + closing_;
        slot.resize(shape.slot);
        slots.append(slot);
    }
    return slots;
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
    out.append(std::string_view(slotsFor(1)).substr(0, shapeOf(form_).head));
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
    const Shape shape = shapeOf(form_);
    char* const start = out.room(line.size() * (shape.head + 1 + shape.closing) + shape.slot);
    const auto put = [&](auto asciiOnly, std::size_t characters) {
        const char* const slots = slotsFor(characters).data();
        if (compact_) {
            return putCompact<asciiOnly()>(start, slots, line);
        }
        return putCodes<asciiOnly()>(form_, start, slots, line, skipWhitespace_);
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
