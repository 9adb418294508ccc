// A game text's drawn text without its colours, whole or a piece at a time.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "CompactEmitter.h"
#include "markup/Characters.h"
#include "markup/Reader.h"
#include "markup/Writers.h"

namespace markup {

using detail::CompactEmitter;
using detail::emitDrawn;

std::u16string stripMarkup(std::u16string_view gameText) {
    CompactEmitter emitter(0, gameText.size() + 16);
    forEachDrawnPiece(gameText, [&](const DrawnPiece& piece) {
        const std::u16string_view units = gameText.substr(piece.begin, piece.length);
        if (piece.kind == DrawnPiece::Kind::Break) {
            emitter.blank(units.front() == u'|' ? std::u16string_view(u"\r\n") : units,
                          std::nullopt);
        } else {
            emitDrawn(emitter, units, std::nullopt, false);
        }
    });
    return emitter.finish(std::nullopt);
}

void forEachStrippedPiece(std::u16string_view gameText,
                          const std::function<void(std::u16string_view)>& visit) {
    CompactEmitter emitter(0, kStripPieceUnits + 16);
    std::size_t sinceDrained = 0;
    const auto read = [&](std::size_t units) {
        sinceDrained += units;
        if (sinceDrained >= kStripPieceUnits) {
            sinceDrained = 0;
            const std::u16string settled = emitter.takeSettled();
            if (!settled.empty()) {
                visit(settled);
            }
        }
    };
    forEachDrawnPiece(gameText, [&](const DrawnPiece& piece) {
        std::u16string_view units = gameText.substr(piece.begin, piece.length);
        if (piece.kind == DrawnPiece::Kind::Break) {
            emitter.blank(units.front() == u'|' ? std::u16string_view(u"\r\n") : units,
                          std::nullopt);
            read(units.size());
            return;
        }
        // A long stretch of drawn text, such as a text without markup or line breaks, is handed
        // over in slices: without colour, whitespace at the start of a slice is written as the
        // same whitespace within the run, and a bar at the end of one is still open at the next.
        while (!units.empty()) {
            std::size_t slice = std::min(units.size(), kStripPieceUnits);
            if (slice < units.size() && isHighSurrogate(units[slice - 1])) {
                --slice;
            }
            emitDrawn(emitter, units.substr(0, slice), std::nullopt, false);
            units.remove_prefix(slice);
            read(slice);
        }
    });
    const std::u16string rest = emitter.finish(std::nullopt);
    if (!rest.empty()) {
        visit(rest);
    }
}

}  // namespace markup
