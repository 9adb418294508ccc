#include "markup/GameReader.h"

namespace markup {

GameReading readGameMarkup(std::u16string_view text) {
    GameReading reading;
    const ReadingTotals totals =
        forEachDrawnPiece(text, [&](const DrawnPiece& piece) { reading.pieces.push_back(piece); });
    reading.endColour = totals.endColour;
    reading.codes = totals.codes;
    reading.resets = totals.resets;
    return reading;
}

std::u16string stripMarkup(std::u16string_view text) {
    std::u16string stripped;
    stripped.reserve(text.size());
    forEachDrawnPiece(text, [&](const DrawnPiece& piece) {
        if (piece.kind == DrawnPiece::Kind::Break && text[piece.begin] == u'|') {
            stripped += u"\r\n";
        } else {
            stripped.append(text.substr(piece.begin, piece.length));
        }
    });
    return stripped;
}

}  // namespace markup
