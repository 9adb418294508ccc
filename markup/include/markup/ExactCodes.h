// The slot writer's codes for a writer that holds its result in storage of exactly the result's
// length, as the window's string is: the code of one colour with any index 0..256 (a pair of
// index 0 is written as no digits), and the codes of a run of that colour written without a unit
// past the storage's end. Where every pair has both digits a code is copied as its whole slot,
// running into the place of the next code, and only the last codes before the end are copied
// exactly.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "markup/CodeShape.h"
#include "markup/CodeStream.h"
#include "markup/ColourPlan.h"

namespace markup {

// The code of one colour as a slot: its head, a placeholder unit, the closing and padding to the
// slot's stride, with the head's length.
template <class Unit, class Shape>
struct ColourCode {
    using Slot = CodeSlot<Shape>;
    std::array<Unit, Slot::kStride> units{};
    std::size_t head = 0;

    // Every pair has both digits, so the head is at its longest and sits at the slot's offsets.
    bool full() const { return head == Slot::kHead; }
    const Unit* closing() const { return units.data() + head + 1; }
};

namespace detail {

// The two digits of each pair index in code units, entry 0 without digits, copied two units at a
// time.
template <class Unit>
inline constexpr auto kPairDigits = [] {
    std::array<std::array<Unit, 2>, HexPairTable::kEntries> pairs{};
    for (std::size_t index = 1; index < pairs.size(); ++index) {
        putHexByte(pairs[index].data(), static_cast<std::uint8_t>(index - 1));
    }
    return pairs;
}();

}  // namespace detail

// What comes before the colour digits of every code of a plan: the opening and, where the form
// writes one, the alpha pair. Expects an alpha index within 0..256.
template <class Unit, class Shape>
struct CodeOpening {
    static constexpr std::size_t kLongest = Shape::kOpening.size() + (Shape::kWritesAlpha ? 2 : 0);
    std::array<Unit, kLongest> units{};
    std::size_t length = Shape::kOpening.size();

    explicit CodeOpening(std::int16_t alpha) {
        const auto opening = spelled<Unit, Shape::kOpening>();
        std::copy(opening.begin(), opening.end(), units.begin());
        if constexpr (Shape::kWritesAlpha) {
            if (alpha != 0) {
                putHexByte(units.data() + opening.size(), static_cast<std::uint8_t>(alpha - 1));
                length += 2;
            }
        }
    }

    // With every digit of `colour` the head is at its longest, its pieces at fixed offsets.
    bool fullWith(const PairColour& colour) const {
        return length == kLongest && colour.red != 0 && colour.green != 0 && colour.blue != 0;
    }
};

// The code of `colour` after `opening`; expects every index within 0..256.
template <class Unit, class Shape>
ColourCode<Unit, Shape> colourCode(const CodeOpening<Unit, Shape>& opening,
                                   const PairColour& colour) {
    ColourCode<Unit, Shape> code;
    Unit* at = std::copy_n(opening.units.data(), opening.length, code.units.data());
    for (const std::int64_t index : {colour.red, colour.green, colour.blue}) {
        if (index != 0) {
            at = std::copy_n(detail::kPairDigits<Unit>[static_cast<std::size_t>(index)].data(), 2,
                             at);
        }
    }
    for (const Unit unit : spelled<Unit, Shape::kBeforeText>()) {
        *at++ = unit;
    }
    code.head = static_cast<std::size_t>(at - code.units.data());
    *at++ = Unit{' '};
    for (const Unit unit : spelled<Unit, Shape::kClosing>()) {
        *at++ = unit;
    }
    return code;
}

// Writes the code of `colour` around `text` piece by piece from the opening and the pair digits,
// nothing past its end; returns that end. Expects opening.fullWith(colour). A code copied from a
// slot made just before waits for the stores that made it; the pieces do not, which is what the
// first code of a colour, or the few codes of a short run, want. Inline in the loops over codes:
// a call per code costs as much as writing the code.
template <class Unit, class Shape>
[[gnu::always_inline]] inline Unit* putPiecedCode(Unit* to, const CodeOpening<Unit, Shape>& opening,
                                                  const PairColour& colour,
                                                  std::basic_string_view<Unit> text) {
    using Opening = CodeOpening<Unit, Shape>;
    constexpr auto before = spelled<Unit, Shape::kBeforeText>();
    constexpr auto closing = spelled<Unit, Shape::kClosing>();
    const auto& pairs = detail::kPairDigits<Unit>;
    std::memcpy(to, opening.units.data(), Opening::kLongest * sizeof(Unit));
    std::memcpy(to + Opening::kLongest, pairs[colour.red].data(), 2 * sizeof(Unit));
    std::memcpy(to + Opening::kLongest + 2, pairs[colour.green].data(), 2 * sizeof(Unit));
    std::memcpy(to + Opening::kLongest + 4, pairs[colour.blue].data(), 2 * sizeof(Unit));
    to += Opening::kLongest + 6;
    if constexpr (!before.empty()) {
        std::memcpy(to, before.data(), before.size() * sizeof(Unit));
        to += before.size();
    }
    if (text.size() == 1) {
        *to++ = text.front();
    } else {
        to = std::copy(text.begin(), text.end(), to);
    }
    std::memcpy(to, closing.data(), closing.size() * sizeof(Unit));
    return to + closing.size();
}

// Writes `code` around `text` at `to`, nothing past the code's end; returns that end.
template <class Unit, class Shape>
Unit* putCodeAround(Unit* to, const ColourCode<Unit, Shape>& code,
                    std::basic_string_view<Unit> text) {
    using Slot = CodeSlot<Shape>;
    if (code.full()) {
        std::memcpy(to, code.units.data(), Slot::kHead * sizeof(Unit));
    } else {
        std::copy_n(code.units.data(), code.head, to);
    }
    to += code.head;
    if (text.size() == 1) {
        *to++ = text.front();
    } else {
        to = std::copy(text.begin(), text.end(), to);
    }
    std::memcpy(to, code.closing(), Slot::kClosing * sizeof(Unit));
    return to + Slot::kClosing;
}

// Writes `code` around the one unit `unit` as its whole slot: up to CodeSlot<Shape>::kOverrun
// units past the end it returns, which the caller leaves room for. Expects a full code.
template <class Unit, class Shape>
[[gnu::always_inline]] inline Unit* putSlotCode(Unit* to, const ColourCode<Unit, Shape>& code,
                                                Unit unit) {
    using Slot = CodeSlot<Shape>;
    std::memcpy(to, code.units.data(), Slot::kStride * sizeof(Unit));
    to[Slot::kHead] = unit;
    return to + Slot::kHead + 1 + Slot::kClosing;
}

// Writes again the full code of one unit written at `previous`, around `unit`, nothing past its
// end; returns that end. A code read back from where it was just written costs no making of a
// slot, which the colours of a many-stop gradient, each held for a few characters, want.
template <class Shape, class Unit>
[[gnu::always_inline]] inline Unit* putRepeatedCode(Unit* to, const Unit* previous, Unit unit) {
    using Slot = CodeSlot<Shape>;
    constexpr std::size_t kCode = Slot::kHead + 1 + Slot::kClosing;
    std::memcpy(to, previous, kCode * sizeof(Unit));
    to[Slot::kHead] = unit;
    return to + kCode;
}

// The codes of a run of `codes` codes of `colour` after `opening`: one code around the whole of
// `text` when `codes` is 1, else one code per character of `text` (of exactly `codes`
// characters, each `length(text, at)` units long), or `codes` codes around nothing where `text`
// is empty. Writes from `to` on and nothing at or past `end`, which must lie at or past the end
// of the run's codes; returns that end. Expects every index within 0..256. Inline in the loop
// over the runs: a short text's runs hold a few codes each, and a call per run costs as much.
template <class Unit, class Shape, class Length>
[[gnu::always_inline]] inline Unit* putRunCodes(Unit* to, const Unit* end,
                                                const CodeOpening<Unit, Shape>& opening,
                                                const PairColour& colour,
                                                std::basic_string_view<Unit> text,
                                                std::size_t codes, Length&& length) {
    using Slot = CodeSlot<Shape>;
    const bool full = opening.fullWith(colour);
    // Below this many codes a run is written piece by piece rather than from a slot.
    constexpr std::size_t kLongRun = 32;
    if (full && (codes == 1 || (text.size() == codes && codes < kLongRun))) {
        if (codes == 1) {
            return putPiecedCode(to, opening, colour, text);
        }
        for (std::size_t k = 0; k < codes; ++k) {
            to = putPiecedCode(to, opening, colour,
                               std::basic_string_view<Unit>(text.data() + k, 1));
        }
        return to;
    }
    const ColourCode<Unit, Shape> code = colourCode(opening, colour);
    if (codes == 1) {
        return putCodeAround(to, code, text);
    }
    if (full && text.size() == codes) {
        // Code k of the run lies at k * kCode and its slot copy ends kStride later: every code
        // whose copy ends by `end` is copied whole, the rest exactly.
        constexpr std::size_t kCode = Slot::kHead + 1 + Slot::kClosing;
        const auto room = static_cast<std::size_t>(end - to);
        const std::size_t whole =
            room < Slot::kStride ? 0 : std::min(codes, (room - Slot::kStride) / kCode + 1);
        const Unit* const units = text.data();
        std::size_t k = 0;
        for (; k < whole; ++k) {
            to = putSlotCode(to, code, units[k]);
        }
        for (; k < codes; ++k) {
            std::memcpy(to, code.units.data(), kCode * sizeof(Unit));
            to[Slot::kHead] = units[k];
            to += kCode;
        }
        return to;
    }
    if (text.empty()) {
        for (std::size_t k = 0; k < codes; ++k) {
            to = putCodeAround(to, code, text);
        }
        return to;
    }
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t units = length(text, at);
        to = putCodeAround(to, code, text.substr(at, units));
        at += units;
    }
    return to;
}

}  // namespace markup
