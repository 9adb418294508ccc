// Reading text the way the game's text renderer draws it: the pieces of drawn text, each with the
// colour in force, and the line breaks, from any text with colour codes "|cAARRGGBB", resets "|r"
// and breaks "|n", CR LF, CR or LF; the HTML font tags that the HTML build writes, read the same
// way; and a text as the Game Preview shows it, in lines of
// runs. The reading is linear and never looks past the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "markup/Characters.h"
#include "markup/Colour.h"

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

// True when fewer than `wanted` characters follow `from`; a surrogate pair is one character.
constexpr bool fewerCharactersThan(std::u16string_view text, std::size_t from, std::size_t wanted) {
    std::size_t characters = 0;
    for (std::size_t at = from; at < text.size() && characters < wanted; ++characters) {
        at += characterUnits(text, at);
    }
    return characters < wanted;
}

// The first bar, CR or LF at or after `at`; `size` when there is none. Most units are none of
// them, so this carries the reading of plain text: eight units at a time where SSE2 is there.
std::size_t nextMarkupUnit(const char16_t* units, std::size_t at, std::size_t size);

// readArgbDigits one unit at a time, as builds without SSE2 read them.
bool readArgbDigitsOneByOne(const char16_t* digits, std::uint32_t& value);

// The reading's pieces go to the visitor in batches through one indirect call each, so the loop
// is compiled once, here, and a visitor costs an indirect call per batch rather than per piece.
struct PieceSink {
    void* visitor;
    void (*take)(void* visitor, std::span<const DrawnPiece> pieces);
};

ReadingTotals readPieces(std::u16string_view text, PieceSink sink);
ReadingTotals readHtmlPieces(std::u16string_view text, PieceSink sink);

// What the reading of one part of a longer text starts from and ends with (see ReadingInParts.h).
struct PartReading {
    // The colour in force, for game markup; the font tags open, the innermost last, for HTML.
    std::optional<Argb> colour;
    std::vector<Argb> open;
    // The reading stops at the first place from here on where no markup and no character stands
    // across, or at the end of the text.
    std::size_t stopFrom = std::u16string_view::npos;
    // Where the reading stopped.
    std::size_t stoppedAt = 0;
};

ReadingTotals readPiecesPart(std::u16string_view text, PartReading& part, PieceSink sink);
ReadingTotals readHtmlPiecesPart(std::u16string_view text, PartReading& part, PieceSink sink);

template <class Visitor>
PieceSink sinkOf(Visitor& visit) {
    using Held = std::remove_reference_t<Visitor>;
    const auto take = [](void* visitor, std::span<const DrawnPiece> pieces) {
        Held& held = *static_cast<Held*>(visitor);
        for (const DrawnPiece& piece : pieces) {
            held(piece);
        }
    };
    return PieceSink{const_cast<void*>(static_cast<const void*>(std::addressof(visit))), take};
}

}  // namespace detail

// Reads the 8 hex digits at `digits` into `value` as 0xAARRGGBB; false, leaving `value` as it
// was, when any of them is not a hex digit. The hottest step of reading gradient output, so all
// eight are checked and converted at once where SSE2 is there.
bool readArgbDigits(const char16_t* digits, std::uint32_t& value);

// Calls visit(const DrawnPiece&) for every piece in order and returns the totals. The rules:
// "|c"/"|C" + 8 hex digits (either case) sets the colour; "|r"/"|R" takes it back to the default;
// "|n"/"|N", CR LF, CR and LF break the line; a "|c" whose next 8 characters are not all hex is
// drawn with its bar; a "|c" with fewer than 8 characters after it loses its bar and the rest of
// the text is drawn as it stands (line breaks still break); any other "|" is drawn and the
// character after it read normally, except a "|" at the very end, which is not drawn.
template <class Visitor>
ReadingTotals forEachDrawnPiece(std::u16string_view text, Visitor&& visit) {
    return detail::readPieces(text, detail::sinkOf(visit));
}

GameReading readGameMarkup(std::u16string_view text);

// The same reading into `reading`, keeping the room its pieces already have: a caller that reads
// again and again (a live preview) saves allocating and touching fresh memory each time.
void readGameMarkup(std::u16string_view text, GameReading& reading);

// The HTML font tags that the HTML build writes, read enough to preview them: an opening tag
// "<font color='#RRGGBB'>" (either quote, names in either case) sets the colour until its closing
// "</font>", tags nest, CR LF, CR and LF break the line, and anything else is drawn as text.
// Pieces as readGameMarkup gives them; codes counts the opening tags read, resets the closing
// ones (a closing tag with no tag open is taken out and changes nothing). Colours have alpha 0xFF.
GameReading readHtmlFontTags(std::u16string_view text);

// The same reading, handing each piece to visit(const DrawnPiece&) as it is read, so that a long
// text's pieces are never held together.
template <class Visitor>
ReadingTotals forEachHtmlPiece(std::u16string_view text, Visitor&& visit) {
    return detail::readHtmlPieces(text, detail::sinkOf(visit));
}

// A text as the game draws it, ready to show: lines of runs, each run a slice of the text with
// the colour it is drawn in, read as game markup or, for the window's HTML build, as font tags.
// A long text is kept only up to a number of characters and lines, and says so.
enum class MarkupKind { Game, Html };

struct DrawnRun {
    // Code units of the source text.
    std::size_t begin;
    std::size_t length;
    // nullopt is the default colour.
    std::optional<Rgb> colour;
    bool operator==(const DrawnRun&) const = default;
};

using DrawnLine = std::vector<DrawnRun>;

struct DrawnTextLimits {
    std::size_t characters;
    // At least 1.
    std::size_t lines;
};

struct DrawnText {
    MarkupKind kind = MarkupKind::Game;
    // Never empty: a text with no break is one line, and an empty text one empty line.
    std::vector<DrawnLine> lines;
    // Drawn characters (a surrogate pair is one, a line break none) in the runs and in the text.
    std::size_t shownCharacters = 0;
    std::size_t drawnCharacters = 0;
    // True when characters or lines of the text were left out.
    bool cut = false;
    // Where the text stops being shown: the place of the first character or break left out, or
    // the end of the text. What is shown depends on no unit from keptUpTo + 24 on, since no code
    // or tag read before it looks further ahead.
    std::size_t keptUpTo = 0;
    // The whole text's characters and UTF-8 bytes, markup included, as characterCount and
    // utf8Bytes count them; counted in the same reading, for a preview that shows them too.
    std::size_t textCharacters = 0;
    std::size_t textBytes = 0;
};

// HTML font tags when the text has no game colour code and at least one font tag; game markup
// otherwise.
MarkupKind markupKindOf(std::u16string_view text);

DrawnText readDrawnText(std::u16string_view text, DrawnTextLimits limits);

// The same reading as the markup of the kind given, for a part of a longer text whose kind is
// known from the whole.
DrawnText readDrawnText(std::u16string_view text, DrawnTextLimits limits, MarkupKind kind);

}  // namespace markup
