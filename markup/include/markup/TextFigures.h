// The figures a preview shows beside its drawing of a text (its characters and UTF-8 bytes, the
// characters the game draws of it, and whether it reads as game markup or HTML font tags), as
// readDrawnText gives them, kept up to date from each edit of a long text at the cost of the
// units around the edit instead of the whole text.
#pragma once

#include "markup/Reader.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace markup {

struct TextFigures {
    std::size_t units = 0;
    // As characterCount and utf8Bytes count them.
    std::size_t characters = 0;
    std::size_t bytes = 0;
    // The colour codes read as game markup, and the units the game takes out as markup: codes,
    // resets, "|n" and the other line breaks, bars left out.
    std::size_t gameCodes = 0;
    std::size_t gameMarkupUnits = 0;
    // The same for the text read as HTML font tags: the opening tags, and the units of the tags
    // and the line breaks.
    std::size_t htmlCodes = 0;
    std::size_t htmlMarkupUnits = 0;

    // As markupKindOf reads the text.
    MarkupKind kind() const {
        return gameCodes == 0 && htmlCodes > 0 ? MarkupKind::Html : MarkupKind::Game;
    }
    // Every unit taken out as markup is one ASCII character, so the drawn characters are the
    // text's characters less those units.
    std::size_t drawnCharacters() const {
        return characters - (kind() == MarkupKind::Html ? htmlMarkupUnits : gameMarkupUnits);
    }

    TextFigures& operator+=(const TextFigures& other);
    TextFigures& operator-=(const TextFigures& other);
    bool operator==(const TextFigures&) const = default;
};

TextFigures figuresOf(std::u16string_view text);

// The figures of a text that changes by edits. Each unit counts what starts at it (a character,
// a code, a tag, a break), which depends on the units up to kContext on either side of it, so an
// edit changes only the counts of the units within kContext of it; the text is held as the
// counts of pieces of it, and an edit counts again the pieces it reaches and no others.
class FollowedTextFigures {
public:
    // The longest stretch of text the count of one unit reads before or after it: an opening
    // font tag is 22 units long, and the reading of a "|c" looks up to 18 units ahead (8
    // characters past it, which may be surrogate pairs) and, near the end of the text, back as
    // far to the "|c" that may have left its bar there.
    static constexpr std::size_t kContext = 24;
    static constexpr std::size_t kPieceUnits = 4096;

    // Pieces of about `pieceUnits` units: smaller ones cost less to count again after an edit,
    // and more to find the edit's among.
    explicit FollowedTextFigures(std::size_t pieceUnits = kPieceUnits);

    // Units [from, to) of the text after the edit, to > from.
    using ReadUnits = std::function<std::u16string(std::size_t from, std::size_t to)>;

    void reset(std::u16string_view text);
    // The units [at, at + removed) of the text were replaced by `added` units; `read` gives the
    // text as it is now.
    void edit(std::size_t at, std::size_t removed, std::size_t added, const ReadUnits& read);

    const TextFigures& figures() const { return total_; }

private:
    struct Piece {
        std::size_t units;
        TextFigures figures;
    };
    // Counts the units [from, to) of the text, of which `window` holds those from `windowStart`
    // on, into pieces, and adds them to the total.
    std::vector<Piece> countPieces(std::u16string_view window, std::size_t windowStart,
                                   std::size_t from, std::size_t to);

    std::size_t pieceUnits_;
    std::vector<Piece> pieces_;
    TextFigures total_;
};

}  // namespace markup
