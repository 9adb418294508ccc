// How one coloured unit of markup is written, for a Format type that supplies its fixed pieces:
//   Format::kOpening, [alpha pair], red pair, green pair, blue pair, Format::kBeforeText,
//   the coloured text, Format::kClosing
// with the alpha pair present when Format::kWritesAlpha. Pieces go straight into storage sized
// for the longest unit, so a pair always has room for two digits even when it has none.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "markup/HexPairTable.h"

namespace markup::detail {

// One unit's colour, as indices into the pair table.
struct UnitColour {
    std::int32_t red;
    std::int32_t green;
    std::int32_t blue;
};

template <class Format>
inline constexpr std::size_t kAlphaUnits = Format::kWritesAlpha ? 2 : 0;

// Everything of a unit before its coloured text, at its longest.
template <class Format>
inline constexpr std::size_t kHeadUnits = Format::kOpening.size() + kAlphaUnits<Format> +
                                          6 + Format::kBeforeText.size();

// A whole unit at its longest, less the coloured text.
template <class Format>
inline constexpr std::size_t kUnitUnitsWithoutText = kHeadUnits<Format> + Format::kClosing.size();

inline char16_t* put(char16_t* out, std::u16string_view piece) {
    return std::copy(piece.begin(), piece.end(), out);
}

// Copies both code units of entry `index` and advances past the valid ones.
inline char16_t* putPair(char16_t* out, const HexPairTable& table, std::int64_t index) {
    std::memcpy(out, table.digits(index).data(), sizeof(HexPairTable::Digits));
    return out + HexPairTable::length(index);
}

// The range check of a unit: every index it writes must lie in 0..256, so a format that writes
// the alpha pair checks the alpha index too, and one that does not never looks at it.
template <class Format>
bool unitIndicesHold(std::int16_t trans, UnitColour colour) {
    if (Format::kWritesAlpha && !HexPairTable::holds(trans)) {
        return false;
    }
    return HexPairTable::holds(colour.red) && HexPairTable::holds(colour.green) &&
           HexPairTable::holds(colour.blue);
}

// True when every pair of the unit has both digits (indices 1..256), so its pieces sit at fixed
// offsets. Each index - 1 must lie in 0..255; or-ing them keeps any bit above 255 and, through
// the unsigned view, any negative one.
template <class Format>
bool unitPairsFull(std::int16_t trans, UnitColour colour) {
    const std::int32_t alpha = Format::kWritesAlpha ? trans - 1 : 0;
    const auto digits = static_cast<std::uint32_t>(alpha | (colour.red - 1) | (colour.green - 1) |
                                                   (colour.blue - 1));
    return digits < HexPairTable::kEntries - 1;
}

// The head of a unit, everything before its coloured text; `length` of its units are valid.
template <class Format>
struct UnitHead {
    std::array<char16_t, kHeadUnits<Format>> units{};
    std::size_t length = 0;
};

// Writes the head piece by piece; expects unitIndicesHold(trans, colour).
template <class Format>
char16_t* putPiecewiseHead(char16_t* out, const HexPairTable& table, std::int16_t trans,
                           UnitColour colour) {
    out = put(out, Format::kOpening);
    if constexpr (Format::kWritesAlpha) {
        out = putPair(out, table, trans);
    }
    out = putPair(out, table, colour.red);
    out = putPair(out, table, colour.green);
    out = putPair(out, table, colour.blue);
    return put(out, Format::kBeforeText);
}

// Expects unitIndicesHold(trans, colour).
template <class Format>
UnitHead<Format> unitHead(const HexPairTable& table, std::int16_t trans, UnitColour colour) {
    UnitHead<Format> head;
    const char16_t* end = putPiecewiseHead<Format>(head.units.data(), table, trans, colour);
    head.length = static_cast<std::size_t>(end - head.units.data());
    return head;
}

// Copies the head at its longest, a fixed-size copy, and advances past its valid units.
template <class Format>
char16_t* putHead(char16_t* out, const UnitHead<Format>& head) {
    std::memcpy(out, head.units.data(), sizeof head.units);
    return out + head.length;
}

// The part of a unit that is the same in every pass: the opening and, where the format has one,
// the alpha pair, which then has both digits.
template <class Format>
using UnitOpening = std::array<char16_t, Format::kOpening.size() + kAlphaUnits<Format>>;

template <class Format>
UnitOpening<Format> unitOpening(const HexPairTable& table, std::int16_t trans) {
    UnitOpening<Format> opening{};
    char16_t* out = put(opening.data(), Format::kOpening);
    if constexpr (Format::kWritesAlpha) {
        putPair(out, table, HexPairTable::holds(trans) ? trans : 0);
    }
    return opening;
}

// The head of a unit whose pairs are all full: fixed-size copies at fixed offsets.
template <class Format>
char16_t* putFullHead(char16_t* out, const UnitOpening<Format>& opening, const HexPairTable& table,
                      UnitColour colour) {
    std::memcpy(out, opening.data(), sizeof opening);
    out += opening.size();
    std::memcpy(out, table.digits(colour.red).data(), 2 * sizeof(char16_t));
    std::memcpy(out + 2, table.digits(colour.green).data(), 2 * sizeof(char16_t));
    std::memcpy(out + 4, table.digits(colour.blue).data(), 2 * sizeof(char16_t));
    return put(out + 6, Format::kBeforeText);
}

// The coloured text of one pass: `units` (0, 1 or 2) code units of `text` from `position`.
inline char16_t* putCharacter(char16_t* out, std::u16string_view text, std::size_t position,
                              std::size_t units) {
    if (units != 0) {
        out[0] = text[position];
        if (units == 2) {
            out[1] = text[position + 1];
        }
    }
    return out + units;
}

}  // namespace markup::detail
