#include "cli/DirectLines.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "cli/Utf8.h"

namespace cli {

namespace {

using markup::takesNoCode;

// The bytes of the UTF-8 sequence that `lead` starts, in input already checked to be UTF-8.
std::size_t sequenceBytes(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The shape of each form's codes, known here so that the copy of a code is a few fixed-size
// moves rather than calls of a size found at run time: the head, the closing, and the slot of
// whole 16-byte blocks that holds a head, one byte of text and a closing. slotsOf checks them
// against the code writer.
struct Shape {
    std::size_t head;
    std::size_t closing;
    std::size_t slot;
};
constexpr Shape kClassic{10, 2, 16};  // |cAARRGGBB, |r
constexpr Shape kHtml{22, 7, 32};     // <font color='#RRGGBB'>, </font>

constexpr Shape shapeOf(markup::CodeForm form) {
    return form == markup::CodeForm::Classic ? kClassic : kHtml;
}

// Writes a code for each character of the line: the character's slot is copied whole, with the
// closing after a one-byte text, and a longer character is written over the slot's text and
// closing and followed by the closing again. A slot runs up to slot - head - closing - 1 bytes
// past the code, which the caller leaves room for.
template <Shape kShape>
char* putCodes(char* to, const char* slot, std::string_view line, bool skipWhitespace) {
    const char* const bytes = line.data();
    const std::size_t size = line.size();
    for (std::size_t at = 0; at < size; slot += kShape.slot) {
        if (skipWhitespace && takesNoCode(bytes[at])) {
            *to++ = bytes[at++];
            continue;
        }
        std::memcpy(to, slot, kShape.slot);
        to += kShape.head;
        const std::size_t length = sequenceBytes(static_cast<unsigned char>(bytes[at]));
        if (length == 1) {
            *to = bytes[at];
        } else {
            for (std::size_t k = 0; k < length; ++k) {
                to[k] = bytes[at + k];
            }
            std::memcpy(to + length, slot + kShape.head + 1, kShape.closing);
        }
        to += length + kShape.closing;
        at += length;
    }
    return to;
}

}  // namespace

DirectLines::DirectLines(markup::Gradient gradient, markup::CodeForm form, bool skipWhitespace)
    : gradient_(std::move(gradient)),
      form_(form),
      skipWhitespace_(skipWhitespace),
      alpha_(static_cast<std::int16_t>(gradient_.alpha + 1)),
      closing_(markup::codeClosingBytes(form)),
      kept_(kKeptLengths + 1) {
    if (closing_.size() != shapeOf(form).closing) {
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

const std::string& DirectLines::slotsFor(std::size_t characters) {
    if (characters > kKeptLengths) {
        longLine_ = slotsOf(characters);
        return longLine_;
    }
    std::string& kept = kept_[characters];
    if (kept.empty()) {
        kept = slotsOf(characters);
    }
    return kept;
}

void DirectLines::appendSolid(std::string_view line, std::string& out) {
    if (skipWhitespace_ && std::all_of(line.begin(), line.end(), takesNoCode<char>)) {
        out.append(line);
        return;
    }
    out.append(slotsFor(1), 0, shapeOf(form_).head);
    out.append(line);
    out.append(closing_);
}

std::optional<std::size_t> DirectLines::append(std::string_view line, std::string& out) {
    const Utf8Count count = countUtf8(line);
    if (count.invalidAt) {
        return count.invalidAt;
    }
    if (line.empty()) {
        return std::nullopt;
    }
    if (gradient_.stops.size() == 1) {
        appendSolid(line, out);
        return std::nullopt;
    }
    const std::string& slots = slotsFor(count.characters);
    const Shape shape = shapeOf(form_);
    const std::size_t before = out.size();
    out.resize(before + count.characters * (shape.head + shape.closing) + line.size() + shape.slot);
    char* const start = out.data() + before;
    char* const to = form_ == markup::CodeForm::Classic
                         ? putCodes<kClassic>(start, slots.data(), line, skipWhitespace_)
                         : putCodes<kHtml>(start, slots.data(), line, skipWhitespace_);
    out.resize(static_cast<std::size_t>(to - out.data()));
    return std::nullopt;
}

}  // namespace cli
