/*
 * Cuts a reading of the text into lines of runs until a limit is met, then walks the remaining
 * pieces only to count them. One helper picks the reader for both public functions, so the
 * reported kind and the pieces agree. Runs hold offsets, so the source text is needed to show
 * them.
 */
#include "markup/DrawnText.h"

#include "markup/Characters.h"
#include "markup/GameReader.h"
#include "markup/HtmlReader.h"

namespace markup {
namespace {

std::optional<Rgb> drawnColour(const std::optional<Argb>& colour) {
    if (!colour) {
        return std::nullopt;
    }
    return colour->rgb;
}

// Code units of the first `characters` characters of the slice, never splitting a pair.
std::size_t unitsOfCharacters(std::u16string_view slice, std::size_t characters) {
    std::size_t at = 0;
    for (; characters > 0 && at < slice.size(); --characters) {
        at += characterUnits(slice, at);
    }
    return at;
}

GameReading readAs(std::u16string_view text, MarkupKind& kind) {
    GameReading game = readGameMarkup(text);
    // Only colour codes decide: a text with "|r" or "|n" but no valid "|c" code still goes to the
    // HTML reader, and stays game markup if that finds no tag.
    if (game.codes == 0) {
        GameReading html = readHtmlFontTags(text);
        if (html.codes > 0) {
            kind = MarkupKind::Html;
            return html;
        }
    }
    kind = MarkupKind::Game;
    return game;
}

}  // namespace

MarkupKind markupKindOf(std::u16string_view text) {
    MarkupKind kind = MarkupKind::Game;
    readAs(text, kind);
    return kind;
}

DrawnText readDrawnText(std::u16string_view text, DrawnTextLimits limits) {
    DrawnText drawn;
    const GameReading reading = readAs(text, drawn.kind);
    drawn.lines.emplace_back();
    bool keeping = true;
    for (const DrawnPiece& piece : reading.pieces) {
        if (piece.kind == DrawnPiece::Kind::Break) {
            // With a limit of 2 lines, the second break ends the keeping and sets cut, even if
            // nothing follows it.
            if (keeping && drawn.lines.size() == limits.lines) {
                keeping = false;
            } else if (keeping) {
                drawn.lines.emplace_back();
            }
            drawn.cut = drawn.cut || !keeping;
            continue;
        }
        const std::u16string_view slice = text.substr(piece.begin, piece.length);
        const auto characters = static_cast<std::size_t>(characterCount(slice));
        drawn.drawnCharacters += characters;
        if (!keeping) {
            drawn.cut = true;
            continue;
        }
        // Cannot wrap, since kept never exceeds room. With a limit of 10 and 8 shown, a piece of 5
        // keeps 2 and is cut; a piece that exactly fills the room leaves cut as it was.
        const std::size_t room = limits.characters - drawn.shownCharacters;
        const std::size_t kept = characters < room ? characters : room;
        if (kept > 0) {
            drawn.lines.back().push_back(
                {piece.begin, unitsOfCharacters(slice, kept), drawnColour(piece.colour)});
            drawn.shownCharacters += kept;
        }
        if (kept < characters) {
            drawn.cut = true;
            keeping = false;
        }
    }
    return drawn;
}

}  // namespace markup
