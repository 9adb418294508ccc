// Reading text the way the game's text renderer draws it: the pieces of drawn text, each with the
// colour in force, and the line breaks, from any text with colour codes "|cAARRGGBB", resets "|r"
// and breaks "|n", CR LF, CR or LF. The reading is linear and never looks past the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Characters.h"
#include "markup/Colour.h"
#include "markup/HexDigits.h"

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

struct GameReading {
    std::vector<DrawnPiece> pieces;
    std::optional<Argb> endColour;
    std::size_t codes = 0;
    std::size_t resets = 0;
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
    ReadingTotals totals;
    const char16_t* const units = text.data();
    const std::size_t size = text.size();
    std::size_t runBegin = 0;
    std::size_t at = 0;
    bool barsDrawn = false;

    const auto endRun = [&](std::size_t end) {
        if (end > runBegin) {
            visit(DrawnPiece{Kind::Text, runBegin, end - runBegin, totals.endColour});
        }
    };
    const auto putBreak = [&](std::size_t length) {
        endRun(at);
        visit(DrawnPiece{Kind::Break, at, length, totals.endColour});
        at += length;
        runBegin = at;
    };

    while (at < size) {
        const char16_t unit = units[at];
        if (unit == u'\n') {
            putBreak(1);
            continue;
        }
        if (unit == u'\r') {
            putBreak(at + 1 < size && units[at + 1] == u'\n' ? 2 : 1);
            continue;
        }
        if (unit != u'|' || barsDrawn) {
            ++at;
            continue;
        }
        if (at + 1 == size) {
            endRun(at);
            runBegin = size;
            break;
        }
        switch (detail::foldMarkupLetter(units[at + 1])) {
            case u'c':
                if (size - at - 2 >= 8) {
                    if (const auto colour = readHexColour(units + at + 2, 8)) {
                        endRun(at);
                        totals.endColour = colour;
                        ++totals.codes;
                        at += 10;
                        runBegin = at;
                        continue;
                    }
                }
                if (detail::fewerCharactersThan(text, at + 2, 8)) {
                    endRun(at);
                    runBegin = at + 1;
                    barsDrawn = true;
                }
                ++at;
                continue;
            case u'r':
                endRun(at);
                totals.endColour.reset();
                ++totals.resets;
                at += 2;
                runBegin = at;
                continue;
            case u'n':
                putBreak(2);
                continue;
            default:
                ++at;
                continue;
        }
    }
    endRun(size);
    return totals;
}

GameReading readGameMarkup(std::u16string_view text);

// The drawn text: every colour code and reset taken out, "|n" written as CR LF (what the boxes
// write for Enter), every other line break kept as written, and bars as the game draws them.
std::u16string stripMarkup(std::u16string_view text);

}  // namespace markup
