#include "cli/DirectLines.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "cli/Utf8.h"
#include "markup/Writers.h"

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
    // A compact line is one code around the line too, and none around whitespace alone.
    if ((skipWhitespace_ || compact_) && std::all_of(line.begin(), line.end(), takesNoCode<char>)) {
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
    if (compact_) {
        if (!appendCompact(line, count.characters, out)) {
            appendThroughThePlan(line, out);
        }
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

// The compact writer's choices for a line of one colour per character with no bar and no line
// break: a code where the drawn colour changes, none for spaces and tabs, and a reset at the end.
// Whitespace waiting for the next drawn character goes before the next code as long as it stood
// in the colour then in force, and after it from the first that did not; the same before the
// reset at the end.
bool DirectLines::appendCompact(std::string_view line, std::size_t characters, std::string& out) {
    if (gradient_.stops.size() == 1) {
        if (line.find('|') != std::string_view::npos) {
            return false;
        }
        appendSolid(line, out);
        return true;
    }
    const std::string& slots = slotsFor(characters);
    // Compact codes are classic codes, whole: a head with its digits and no closing.
    constexpr std::size_t slot = kClassic.slot;
    constexpr std::size_t head = kClassic.head;
    // The colour digits of a head, which tell its drawn colour from another's.
    const auto colourOf = [&](std::size_t character) {
        std::uint64_t digits = 0;
        std::memcpy(&digits, slots.data() + character * slot + 2, sizeof digits);
        return digits;
    };
    const std::size_t before = out.size();
    // A slot copied whole runs up to slot - head bytes past its code.
    out.resize(before + characters * head + line.size() + 2 + slot);
    char* to = out.data() + before;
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
        if (lead == '|') {
            out.resize(before);
            return false;
        }
        const std::uint64_t colour = colourOf(character);
        const char* const code = slots.data() + character * slot;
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
        if (lead < 0x80) {
            *to++ = bytes[at++];
        } else {
            const std::size_t length = sequenceBytes(lead);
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
        putBlanksAround(line.size(), "|r", std::integral_constant<std::size_t, 2>());
    } else {
        putBlanks(blankFrom, line.size());
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return true;
}

void DirectLines::appendThroughThePlan(std::string_view line, std::string& out) const {
    std::u16string text;
    appendUtf16(line, text);
    appendUtf8(markup::writeCompact(markup::gradientPlan(gradient_, text)), out);
}

}  // namespace cli
