/*
 * Collects what forEachDrawnPiece visits, as a list of pieces with totals or as plain text.
 */
#include "markup/GameReader.h"

namespace markup {

GameReading readGameMarkup(std::u16string_view text) {
    GameReading reading;
    readGameMarkup(text, reading);
    return reading;
}

void readGameMarkup(std::u16string_view text, GameReading& reading) {
    reading.pieces.clear();
    // Gradient output takes 13 units a piece; room for that saves the vector's regrowth.
    reading.pieces.reserve(text.size() / 12 + 16);
    // Assigns only the totals part of the reading; the pieces are filled by the visitor meanwhile.
    static_cast<ReadingTotals&>(reading) =
        forEachDrawnPiece(text, [&](const DrawnPiece& piece) { reading.pieces.push_back(piece); });
}

std::u16string stripMarkup(std::u16string_view text) {
    std::u16string stripped;
    stripped.reserve(text.size());
    forEachDrawnPiece(text, [&](const DrawnPiece& piece) {
        // The kind is tested too, because a text piece can also start with a drawn bar.
        if (piece.kind == DrawnPiece::Kind::Break && text[piece.begin] == u'|') {
            stripped += u"\r\n";
        } else {
            stripped.append(text.substr(piece.begin, piece.length));
        }
    });
    return stripped;
}

}  // namespace markup
