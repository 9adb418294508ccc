#include "markup/CompactWriter.h"

#include "markup/CompactEmitter.h"
#include "markup/GameReader.h"

namespace markup {

namespace {

// Hands drawn units to the emitter: whitespace before the first other character of each line as
// blanks, since it may go before or after a code; from that character to the end of the line as
// visible text of one run; each CR, LF or CR LF as a blank. `lfFollows` tells whether the units
// after these start with a LF, which a CR at the very end pairs with.
void emitDrawn(detail::CompactEmitter& emitter, std::u16string_view units,
               const std::optional<Argb>& colour, bool lfFollows) {
    std::size_t at = 0;
    while (at < units.size()) {
        const char16_t unit = units[at];
        if (unit == u'\r' && at + 1 < units.size() && units[at + 1] == u'\n') {
            emitter.blank(units.substr(at, 2), colour);
            at += 2;
        } else if (unit == u'\r' || unit == u'\n') {
            const bool pairs = unit == u'\r' && at + 1 == units.size() && lfFollows;
            emitter.blank(units.substr(at, 1), colour, pairs);
            ++at;
        } else if (unit == u' ' || unit == u'\t') {
            emitter.blank(units.substr(at, 1), colour);
            ++at;
        } else {
            std::size_t end = detail::nextMarkupUnit(units.data(), at, units.size());
            while (end < units.size() && units[end] == u'|') {
                end = detail::nextMarkupUnit(units.data(), end + 1, units.size());
            }
            emitter.visible(units.substr(at, end - at), colour);
            at = end;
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
