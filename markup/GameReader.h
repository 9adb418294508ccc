// Reading text the way the game's text renderer draws it: the pieces of drawn text, each with the
// colour in force, and the line breaks, from any text with colour codes "|cAARRGGBB", resets "|r"
// and breaks "|n", CR LF, CR or LF. The reading is linear and never looks past the text.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Characters.h"
#include "markup/Colour.h"
#include "markup/HexDigits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markup {

struct DrawnPiece {
    enum class Kind : std::uint8_t { Text, Break };
    Kind kind;
    // Code units of the source text. Text: the drawn characters, a contiguous slice of the source;
    // Break: the break as written, "|n", CR LF, CR or LF.
    std::size_t begin;
    std::size_t length;
    // The colour in force; nullopt is the default colour. The alpha is kept as written.
    std::optional<Argb> colour;
};

// What a reading ends with: the colour in force after the last character, the colour codes read
// and the resets read (every "|r", also one that finds no colour to take back).
struct ReadingTotals {
    std::optional<Argb> endColour;
    std::size_t codes = 0;
    std::size_t resets = 0;
};

// The pieces in order, with the totals of the reading.
struct GameReading : ReadingTotals {
    std::vector<DrawnPiece> pieces;
};

namespace detail {

// Lower-cases the letters c, r and n; no other code unit becomes one of them.
constexpr char16_t foldMarkupLetter(char16_t unit) {
    return static_cast<char16_t>(unit | 0x20);
}

// True when fewer than `wanted` characters follow `from`; a surrogate pair is one character.
constexpr bool fewerCharactersThan(std::u16string_view text, std::size_t from, std::size_t wanted) {
    std::size_t characters = 0;
    for (std::size_t at = from; at < text.size() && characters < wanted; ++characters) {
        at += characterUnits(text, at);
    }
    return characters < wanted;
}

constexpr bool isMarkupUnit(char16_t unit) {
    return unit == u'|' || unit == u'\n' || unit == u'\r';
}

// The first bar, CR or LF at or after `at`; `size` when there is none. Most units are none of
// them, so this carries the reading of plain text: eight units at a time where SSE2 is there.
inline std::size_t nextMarkupUnit(const char16_t* units, std::size_t at, std::size_t size) {
#if defined(__SSE2__)
    const __m128i bar = _mm_set1_epi16(u'|');
    const __m128i carriageReturn = _mm_set1_epi16(u'\r');
    const __m128i lineFeed = _mm_set1_epi16(u'\n');
    for (; size - at >= 8; at += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at));
        const __m128i found = _mm_or_si128(
            _mm_cmpeq_epi16(eight, bar),
            _mm_or_si128(_mm_cmpeq_epi16(eight, carriageReturn), _mm_cmpeq_epi16(eight, lineFeed)));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(found));
        if (mask != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(mask)) / 2;
        }
    }
#endif
    for (; at < size; ++at) {
        if (isMarkupUnit(units[at])) {
            return at;
        }
    }
    return size;
}

}  // namespace detail

// Calls visit(const DrawnPiece&) for every piece in order and returns the totals. The rules:
// "|c"/"|C" + 8 hex digits (either case) sets the colour; "|r"/"|R" takes it back to the default;
// "|n"/"|N", CR LF, CR and LF break the line; a "|c" whose next 8 characters are not all hex is
// drawn with its bar; a "|c" with fewer than 8 characters after it loses its bar and the rest of
// the text is drawn as it stands (line breaks still break); any other "|" is drawn and the
// character after it read normally, except a "|" at the very end, which is not drawn.
template <class Visitor>
ReadingTotals forEachDrawnPiece(std::u16string_view text, Visitor&& visit) {
    using Kind = DrawnPiece::Kind;
    const char16_t* const units = text.data();
    const std::size_t size = text.size();
    // The colour in force as 0xAARRGGBB, kept in locals rather than an optional<Argb> so that it
    // stays in registers between pieces.
    std::uint32_t colour = 0;
    bool coloured = false;
    std::size_t codes = 0;
    std::size_t resets = 0;
    std::size_t runBegin = 0;
    std::size_t at = 0;

    const auto inForce = [&]() -> std::optional<Argb> {
        if (coloured) {
            return argbOf(colour);
        }
        return std::nullopt;
    };
    const auto endRun = [&](std::size_t end) {
        if (end > runBegin) {
            visit(DrawnPiece{Kind::Text, runBegin, end - runBegin, inForce()});
        }
    };
    const auto putBreak = [&](std::size_t length) {
        endRun(at);
        visit(DrawnPiece{Kind::Break, at, length, inForce()});
        at += length;
        runBegin = at;
    };
    const auto breakAt = [&](char16_t unit) {
        putBreak(unit == u'\r' && at + 1 < size && units[at + 1] == u'\n' ? 2 : 1);
    };

    bool barsDrawn = false;
    while (!barsDrawn) {
        at = detail::nextMarkupUnit(units, at, size);
        if (at == size) {
            break;
        }
        const char16_t unit = units[at];
        if (unit != u'|') {
            breakAt(unit);
            continue;
        }
        if (at + 1 == size) {
            endRun(at);
            runBegin = size;
            break;
        }
        switch (detail::foldMarkupLetter(units[at + 1])) {
            case u'c':
                if (std::uint32_t read = 0;
                    size - at - 2 >= 8 && readArgbDigits(units + at + 2, read)) {
                    endRun(at);
                    colour = read;
                    coloured = true;
                    ++codes;
                    at += 10;
                    runBegin = at;
                    // Gradient output: one drawn unit, a reset and the next code, over and over.
                    while (
                        size - at >= 13 && !detail::isMarkupUnit(units[at]) &&
                        units[at + 1] == u'|' && detail::foldMarkupLetter(units[at + 2]) == u'r' &&
                        units[at + 3] == u'|' && detail::foldMarkupLetter(units[at + 4]) == u'c' &&
                        readArgbDigits(units + at + 5, read)) {
                        visit(DrawnPiece{Kind::Text, at, 1, argbOf(colour)});
                        colour = read;
                        ++resets;
                        ++codes;
                        at += 13;
                        runBegin = at;
                    }
                } else if (detail::fewerCharactersThan(text, at + 2, 8)) {
                    endRun(at);
                    ++at;
                    runBegin = at;
                    barsDrawn = true;
                } else {
                    ++at;
                }
                break;
            case u'r':
                endRun(at);
                coloured = false;
                ++resets;
                at += 2;
                runBegin = at;
                break;
            case u'n':
                putBreak(2);
                break;
            default:
                ++at;
                break;
        }
    }
    // After a "|c" that lost its bar, fewer than 8 characters are left; only line breaks count.
    while (at < size) {
        const char16_t unit = units[at];
        if (unit == u'\n' || unit == u'\r') {
            breakAt(unit);
        } else {
            ++at;
        }
    }
    endRun(size);
    return ReadingTotals{inForce(), codes, resets};
}

GameReading readGameMarkup(std::u16string_view text);

// The same reading into `reading`, keeping the room its pieces already have: a caller that reads
// again and again (a live preview) saves allocating and touching fresh memory each time.
void readGameMarkup(std::u16string_view text, GameReading& reading);

// The drawn text: every colour code and reset taken out, "|n" written as CR LF (what the boxes
// write for Enter), every other line break kept as written, and bars as the game draws them.
std::u16string stripMarkup(std::u16string_view text);

}  // namespace markup
