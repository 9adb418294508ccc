#include "markup/CompactWriter.h"

#include "markup/CompactEmitter.h"
#include "markup/GameReader.h"

namespace markup {

namespace {

constexpr bool isWhitespace(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
}

// Hands the drawn units to the emitter: each stretch without whitespace as visible text, each
// whitespace unit as a blank, a CR LF within the units as one blank. `lfFollows` tells whether
// the units after these start with a LF, which a CR at the very end pairs with.
void emitDrawn(detail::CompactEmitter& emitter, std::u16string_view units,
               const std::optional<Argb>& colour, bool lfFollows) {
    std::size_t at = 0;
    while (at < units.size()) {
        std::size_t end = at;
        while (end < units.size() && !isWhitespace(units[end])) {
            ++end;
        }
        emitter.visible(units.substr(at, end - at), colour);
        at = end;
        while (at < units.size() && isWhitespace(units[at])) {
            if (units[at] == u'\r' && at + 1 < units.size() && units[at + 1] == u'\n') {
                emitter.blank(units.substr(at, 2), colour);
                at += 2;
                continue;
            }
            const bool pairs = units[at] == u'\r' && at + 1 == units.size() && lfFollows;
            emitter.blank(units.substr(at, 1), colour, pairs);
            ++at;
        }
    }
}

}  // namespace

std::u16string writeCompact(std::span<const ColouredSpan> spans, int mergeTolerance) {
    std::size_t units = 0;
    for (const ColouredSpan& span : spans) {
        units += span.text.size();
    }
    detail::CompactEmitter emitter(mergeTolerance, units + 16);
    for (std::size_t k = 0; k < spans.size(); ++k) {
        bool lfFollows = false;
        const std::u16string_view text = spans[k].text;
        for (std::size_t next = k + 1; !text.empty() && text.back() == u'\r' && next < spans.size();
             ++next) {
            if (!spans[next].text.empty()) {
                lfFollows = spans[next].text.front() == u'\n';
                break;
            }
        }
        emitDrawn(emitter, spans[k].text, spans[k].colour, lfFollows);
    }
    return emitter.finish(std::nullopt);
}

std::u16string compactMarkup(std::u16string_view gameText, int mergeTolerance) {
    detail::CompactEmitter emitter(mergeTolerance, gameText.size() + 16);
    const ReadingTotals totals = forEachDrawnPiece(gameText, [&](const DrawnPiece& piece) {
        const std::u16string_view units = gameText.substr(piece.begin, piece.length);
        if (piece.kind == DrawnPiece::Kind::Break) {
            emitter.blank(units, piece.colour);
        } else {
            emitDrawn(emitter, units, piece.colour, false);
        }
    });
    return emitter.finish(totals.endColour);
}

}  // namespace markup
