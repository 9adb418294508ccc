// Writing the units of one block of gradient passes, either all of one colour (steady) or each
// with its own (changing). Whole blocks of single-unit characters take a fixed-stride path; every
// other block goes unit by unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "markup/Characters.h"
#include "markup/HexPairTable.h"
#include "markup/PassColours.h"
#include "markup/UnitWriting.h"

namespace markup::detail {

// True when each pass of a whole block colours exactly one code unit: the block's characters lie
// within the text and none is a surrogate. Such a block puts its units at a fixed stride.
inline bool blockOfSingleUnits(std::u16string_view text, std::size_t position) {
    if (position > text.size() || text.size() - position < kPassBlock) {
        return false;
    }
    const char16_t* characters = text.data() + position;
    // Surrogates are exactly the units D800..DFFF; written without branches so it vectorizes.
    unsigned surrogates = 0;
    for (std::size_t j = 0; j < kPassBlock; ++j) {
        surrogates |= static_cast<unsigned>((characters[j] & 0xF800) == 0xD800);
    }
    return surrogates == 0;
}

// A block in which every pass has the same colour: one head for all of them.
template <class Format>
char16_t* putSteadyBlock(char16_t* out, const HexPairTable& table, std::int16_t trans,
                         UnitColour colour, std::size_t inBlock, std::u16string_view text,
                         std::size_t& position) {
    if (!unitIndicesHold<Format>(trans, colour)) {
        for (std::size_t j = 0; j < inBlock; ++j) {
            position += characterUnits(text, position);
        }
        return out;
    }
    const UnitHead<Format> head = unitHead<Format>(table, trans, colour);
    if (inBlock == kPassBlock && blockOfSingleUnits(text, position)) {
        const std::size_t stride = head.length + 1 + Format::kClosing.size();
        for (std::size_t j = 0; j < kPassBlock; ++j) {
            char16_t* unit = putHead(out + j * stride, head);
            unit[0] = text[position + j];
            put(unit + 1, Format::kClosing);
        }
        position += kPassBlock;
        return out + kPassBlock * stride;
    }
    for (std::size_t j = 0; j < inBlock; ++j) {
        const std::size_t units = characterUnits(text, position);
        out = putHead(out, head);
        out = putCharacter(out, text, position, units);
        out = put(out, Format::kClosing);
        position += units;
    }
    return out;
}

// True when every pass of a whole block has all its pairs full.
template <class Format>
bool blockPairsFull(std::int16_t trans, const BlockColours& colours) {
    std::int32_t digits = Format::kWritesAlpha ? trans - 1 : 0;
    for (std::size_t j = 0; j < kPassBlock; ++j) {
        digits |= (colours.red[j] - 1) | (colours.green[j] - 1) | (colours.blue[j] - 1);
    }
    return static_cast<std::uint32_t>(digits) < HexPairTable::kEntries - 1;
}

// A block whose passes differ in colour; a pass with an index out of range appends nothing, its
// character included.
template <class Format>
char16_t* putChangingBlock(char16_t* out, const HexPairTable& table,
                           const UnitOpening<Format>& opening, std::int16_t trans,
                           const BlockColours& colours, std::size_t inBlock,
                           std::u16string_view text, std::size_t& position) {
    if (inBlock == kPassBlock && blockPairsFull<Format>(trans, colours) &&
        blockOfSingleUnits(text, position)) {
        constexpr std::size_t stride = kUnitUnitsWithoutText<Format> + 1;
        for (std::size_t j = 0; j < kPassBlock; ++j) {
            const UnitColour colour{colours.red[j], colours.green[j], colours.blue[j]};
            char16_t* unit = putFullHead<Format>(out + j * stride, opening, table, colour);
            unit[0] = text[position + j];
            put(unit + 1, Format::kClosing);
        }
        position += kPassBlock;
        return out + kPassBlock * stride;
    }
    for (std::size_t j = 0; j < inBlock; ++j) {
        const std::size_t units = characterUnits(text, position);
        const UnitColour colour{colours.red[j], colours.green[j], colours.blue[j]};
        if (unitPairsFull<Format>(trans, colour)) {
            out = putFullHead<Format>(out, opening, table, colour);
        } else if (unitIndicesHold<Format>(trans, colour)) {
            out = putHead(out, unitHead<Format>(table, trans, colour));
        } else {
            position += units;
            continue;
        }
        out = putCharacter(out, text, position, units);
        out = put(out, Format::kClosing);
        position += units;
    }
    return out;
}

}  // namespace markup::detail
