// The codes of a gradient written straight into code units of either kind: a code (classic) or a
// font tag (HTML) around each character, or the compact form of a line of one colour per
// character. One writer serves the window's UTF-16 text (char16_t) and the UTF-8 bytes of
// tintwright-cli and map files (char): the markup is ASCII, so a code is the same units in both,
// and only where a character ends differs, which the caller tells (and checks) with a length
// function. A character's code is copied whole from a slot made once per colour, so the writing
// of a long text or a list of lines costs a few fixed-size moves per character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "markup/CodeShape.h"
#include "markup/Colour.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace markup {

// The slot of one code: its head with every digit, one unit for a character and the closing,
// padded to whole blocks of 16 units so that it is copied in a few full-width moves.
template <class Shape>
struct CodeSlot {
    static constexpr std::size_t kHead = kFullHeadLength<Shape>;
    static constexpr std::size_t kClosing = Shape::kClosing.size();
    static constexpr std::size_t kStride = (kHead + 1 + kClosing + 15) / 16 * 16;
    // How far a copied slot may run past the end of the code it writes.
    static constexpr std::size_t kOverrun = kStride - kHead - 1 - kClosing;
};

// Appends the slot of each of `colours` to `slots`, in order. Every index, the alpha's (where
// the form writes one) and each channel's, must have both digits (1..256), as a gradient's
// colours do; throws std::out_of_range otherwise. Neighbouring equal colours share the making.
template <class Unit, class Shape>
void appendSlots(std::basic_string<Unit>& slots, std::int16_t alpha,
                 std::span<const PairColour> colours) {
    using Slot = CodeSlot<Shape>;
    const auto full = [](std::int64_t index) {
        return index >= 1 && index < HexPairTable::kEntries;
    };
    if (Shape::kWritesAlpha && !full(alpha)) {
        throw std::out_of_range("a slot's alpha index has no two digits");
    }
    const std::size_t start = slots.size();
    slots.resize(start + colours.size() * Slot::kStride);
    Unit* out = slots.data() + start;
    const Unit* previous = nullptr;
    for (std::size_t k = 0; k < colours.size(); ++k, out += Slot::kStride) {
        const PairColour& colour = colours[k];
        if (previous != nullptr && colour == colours[k - 1]) {
            std::memcpy(out, previous, Slot::kStride * sizeof(Unit));
            continue;
        }
        if (!full(colour.red) || !full(colour.green) || !full(colour.blue)) {
            throw std::out_of_range("a slot's colour index has no two digits");
        }
        Unit* at = out;
        for (const Unit unit : spelled<Unit, Shape::kOpening>()) {
            *at++ = unit;
        }
        const auto byteOf = [](std::int64_t index) { return static_cast<std::uint8_t>(index - 1); };
        if constexpr (Shape::kWritesAlpha) {
            at = putHexByte(at, byteOf(alpha));
        }
        at = putHexByte(at, byteOf(colour.red));
        at = putHexByte(at, byteOf(colour.green));
        at = putHexByte(at, byteOf(colour.blue));
        for (const Unit unit : spelled<Unit, Shape::kBeforeText>()) {
            *at++ = unit;
        }
        *at++ = Unit{' '};
        for (const Unit unit : spelled<Unit, Shape::kClosing>()) {
            *at++ = unit;
        }
        while (at < out + Slot::kStride) {
            *at++ = Unit{0};
        }
        previous = out;
    }
}

// Writes a code for each character of `text` from `slot` on, one slot per character: the slot is
// copied whole and the character put over its placeholder, and a character of more than one unit
// is written over the placeholder and the closing, the closing copied after it. With
// kSkipWhitespace a whitespace character is written bare, its slot passed over. `length(text,
// at)` gives the units of the character at `at`; 0 stops the writing, which then returns
// nullptr. Writes up to CodeSlot<Shape>::kOverrun units past the end it returns, which the caller
// leaves room for.
template <class Shape, bool kSkipWhitespace, class Unit, class Length>
Unit* putSlotCodes(Unit* to, const Unit* slot, std::basic_string_view<Unit> text, Length&& length) {
    using Slot = CodeSlot<Shape>;
    const Unit* const units = text.data();
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size; slot += Slot::kStride) {
        if (kSkipWhitespace && takesNoCode(units[at])) {
            *to++ = units[at++];
            continue;
        }
        const std::size_t characterLength = length(text, at);
        if (characterLength == 1) {
            std::memcpy(to, slot, Slot::kStride * sizeof(Unit));
            to[Slot::kHead] = units[at++];
            to += Slot::kHead + 1 + Slot::kClosing;
            continue;
        }
        if (characterLength == 0) {
            return nullptr;
        }
        std::memcpy(to, slot, Slot::kHead * sizeof(Unit));
        to += Slot::kHead;
        for (std::size_t k = 0; k < characterLength; ++k) {
            to[k] = units[at + k];
        }
        std::memcpy(to + characterLength, slot + Slot::kHead + 1, Slot::kClosing * sizeof(Unit));
        to += characterLength + Slot::kClosing;
        at += characterLength;
    }
    return to;
}

// The codes of `characters` characters of one colour, from `at` of `text` on, all from one slot,
// which `text` holds whole (a checked text); `to` is moved past them. Returns where the next
// character starts.
template <class Shape, bool kSkipWhitespace, class Unit, class Length>
std::size_t putSlotRun(Unit*& to, const Unit* slot, std::basic_string_view<Unit> text,
                       std::size_t at, std::int64_t characters, Length&& length) {
    using Slot = CodeSlot<Shape>;
    const Unit* const units = text.data();
    Unit* out = to;
    for (std::int64_t k = 0; k < characters; ++k) {
        if (kSkipWhitespace && takesNoCode(units[at])) {
            *out++ = units[at++];
            continue;
        }
        const std::size_t characterLength = length(text, at);
        if (characterLength == 1) {
            std::memcpy(out, slot, Slot::kStride * sizeof(Unit));
            out[Slot::kHead] = units[at++];
            out += Slot::kHead + 1 + Slot::kClosing;
            continue;
        }
        std::memcpy(out, slot, Slot::kHead * sizeof(Unit));
        out += Slot::kHead;
        for (std::size_t unit = 0; unit < characterLength; ++unit) {
            out[unit] = units[at + unit];
        }
        std::memcpy(out + characterLength, slot + Slot::kHead + 1, Slot::kClosing * sizeof(Unit));
        out += characterLength + Slot::kClosing;
        at += characterLength;
    }
    to = out;
    return at;
}

// The same for a form chosen at run time.
template <class Unit, class Length>
Unit* putSlotCodes(CodeForm form, bool skipWhitespace, Unit* to, const Unit* slot,
                   std::basic_string_view<Unit> text, Length&& length) {
    if (form == CodeForm::Classic) {
        return skipWhitespace ? putSlotCodes<GameCodeShape, true>(to, slot, text, length)
                              : putSlotCodes<GameCodeShape, false>(to, slot, text, length);
    }
    return skipWhitespace ? putSlotCodes<FontTagShape, true>(to, slot, text, length)
                          : putSlotCodes<FontTagShape, false>(to, slot, text, length);
}

// The longest writing of putSlotCodes over `units` units of text, overrun included, in units.
constexpr std::size_t slotCodesRoom(CodeForm form, std::size_t units) {
    return form == CodeForm::Classic
               ? units * (CodeSlot<GameCodeShape>::kHead + 1 + CodeSlot<GameCodeShape>::kClosing) +
                     CodeSlot<GameCodeShape>::kStride
               : units * (CodeSlot<FontTagShape>::kHead + 1 + CodeSlot<FontTagShape>::kClosing) +
                     CodeSlot<FontTagShape>::kStride;
}

// The compact form of a line of one colour per character with no bar and no line break, from the
// classic slots of its characters: a code where the drawn colour changes, none for spaces and
// tabs, and a reset at the end. Whitespace waiting for the next drawn character goes before the
// next code as long as it stood in the colour then in force, and after it from the first that did
// not; the same before the reset at the end. Writes from `to` on, which has room for a head per
// character, the line, the reset and a slot, and returns the end; returns nullptr at a bar and
// where `length` gives 0.
template <class Unit, class Length>
Unit* putCompactCodes(Unit* to, const Unit* slots, std::basic_string_view<Unit> text,
                      Length&& length) {
    using Slot = CodeSlot<GameCodeShape>;
    // The 8 digits of a head, which tell its drawn colour from another's (the alpha is the same
    // for all); none is zero, so 0 is no colour yet. Bytes are loaded as one word.
    const auto colourOf = [&](std::size_t character) {
        const Unit* digits = slots + character * Slot::kStride + GameCodeShape::kOpening.size();
        std::uint64_t packed = 0;
        if constexpr (sizeof(Unit) == 1) {
            std::memcpy(&packed, digits, sizeof packed);
        } else {
            for (std::size_t k = 0; k < 8; ++k) {
                packed |= std::uint64_t{static_cast<std::uint8_t>(digits[k])} << (8 * k);
            }
        }
        return packed;
    };
    const Unit* const units = text.data();
    std::uint64_t inForce = 0;
    // The whitespace waiting runs from the last drawn character to `at`: where it starts in the
    // line and the index of its first character.
    std::size_t blankFrom = 0;
    std::size_t blankCharacter = 0;
    std::size_t character = 0;
    const auto putBlanks = [&](std::size_t from, std::size_t end) {
        for (; from < end; ++from) {
            *to++ = units[from];
        }
    };
    // The whitespace from `blankFrom` to `end`, with `code` put before the first of it that did
    // not stand in the colour in force.
    const auto putBlanksAround = [&](std::size_t end, const Unit* code, auto codeUnits) {
        std::size_t split = blankFrom;
        for (std::size_t k = 0; split < end && colourOf(blankCharacter + k) == inForce; ++k) {
            ++split;
        }
        putBlanks(blankFrom, split);
        std::memcpy(to, code, codeUnits() * sizeof(Unit));
        to += codeUnits();
        putBlanks(split, end);
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const Unit unit = units[at];
        if (unit <= Unit{' '} && takesNoCode(unit)) {
            ++at;
            ++character;
            continue;
        }
        const std::size_t characterLength = length(text, at);
        if (unit == Unit{'|'} || characterLength == 0) {
            return nullptr;
        }
        const std::uint64_t colour = colourOf(character);
        const Unit* const code = slots + character * Slot::kStride;
        if (colour == inForce) {
            putBlanks(blankFrom, at);
        } else if (blankFrom == at) {
            // The whole slot at once; the character and what follows overwrite its tail.
            std::memcpy(to, code, Slot::kStride * sizeof(Unit));
            to += Slot::kHead;
            inForce = colour;
        } else {
            putBlanksAround(at, code, std::integral_constant<std::size_t, Slot::kHead>());
            inForce = colour;
        }
        if (characterLength == 1) {
            *to++ = units[at++];
        } else {
            for (std::size_t k = 0; k < characterLength; ++k) {
                to[k] = units[at + k];
            }
            to += characterLength;
            at += characterLength;
        }
        ++character;
        blankFrom = at;
        blankCharacter = character;
    }
    if (inForce != 0) {
        constexpr std::basic_string_view<Unit> reset = spelled<Unit, kResetCode>();
        putBlanksAround(text.size(), reset.data(),
                        std::integral_constant<std::size_t, reset.size()>());
    } else {
        putBlanks(blankFrom, text.size());
    }
    return to;
}

}  // namespace markup
