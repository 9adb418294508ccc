// The compact form: a plan, coloured spans or a game text written with one code per run of a
// colour, whole or a piece at a time.
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "CompactEmitter.h"
#include "markup/Characters.h"
#include "markup/Writers.h"

namespace markup {

using detail::codeFor;
using detail::CompactEmitter;
using detail::emitCodes;
using detail::emitDrawn;
using detail::emitReading;

std::u16string writeCompact(std::span<const ColouredSpan> spans, int mergeTolerance) {
    std::size_t units = 0;
    for (const ColouredSpan& span : spans) {
        units += span.text.size();
    }
    CompactEmitter emitter(mergeTolerance, units + 16);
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
    CompactEmitter emitter(mergeTolerance, gameText.size() + 16);
    const std::optional<Argb> endColour = emitReading(emitter, gameText);
    return emitter.finish(endColour);
}

struct CompactPieces::Writer {
    CompactEmitter emitter;
};

CompactPieces::CompactPieces(int mergeTolerance)
    : writer_(std::make_unique<Writer>(
          Writer{CompactEmitter(mergeTolerance, kCompactPieceUnits + 16)})) {}

CompactPieces::~CompactPieces() = default;

void CompactPieces::next(std::u16string_view piece, const Put& put) {
    // The piece is read after the code of the colour the text before it left in force, which
    // draws nothing and cannot join what follows: that code is complete.
    std::u16string prefixed;
    std::u16string_view read = piece;
    if (drawnColour_) {
        char16_t code[kGameCodeHead];
        prefixed.reserve(piece.size() + std::size(code));
        prefixed.append(codeFor(drawnColour_, code)).append(piece);
        read = prefixed;
    }
    writer_->emitter.drainTo(&put);
    drawnColour_ = emitReading(writer_->emitter, read);
    writer_->emitter.drainTo(nullptr);
    put(writer_->emitter.takeSettled());
}

void CompactPieces::next(const ColourPlan& piece, const Put& put) {
    writer_->emitter.drainTo(&put);
    if (HexPairTable::holds(piece.alpha)) {
        emitCodes(writer_->emitter, piece);
    }
    writer_->emitter.drainTo(nullptr);
    put(writer_->emitter.takeSettled());
}

void CompactPieces::finish(const Put& put) {
    writer_->emitter.drainTo(&put);
    const std::u16string rest = writer_->emitter.finish(drawnColour_);
    writer_->emitter.drainTo(nullptr);
    put(rest);
}

namespace {

// Gathers what a CompactPieces call puts, for the calls that return it whole.
struct Gathered {
    std::u16string units;
    CompactPieces::Put put() {
        return [this](std::u16string_view slice) { units.append(slice); };
    }
};

}  // namespace

std::u16string CompactPieces::next(std::u16string_view piece) {
    Gathered gathered;
    next(piece, gathered.put());
    return std::move(gathered.units);
}

std::u16string CompactPieces::next(const ColourPlan& piece) {
    Gathered gathered;
    next(piece, gathered.put());
    return std::move(gathered.units);
}

std::u16string CompactPieces::finish() {
    Gathered gathered;
    finish(gathered.put());
    return std::move(gathered.units);
}

std::size_t compactPieceEnd(std::u16string_view gameText, std::size_t atLeast) {
    for (std::size_t at = std::max<std::size_t>(atLeast, 1); at < gameText.size(); ++at) {
        if (!isLowSurrogate(gameText[at]) && compactPieceMayEnd(gameText, at)) {
            return at;
        }
    }
    return gameText.size();
}

namespace {

// The compact form a piece at a time, each settled slice handed to `take`, which returns false to
// stop; false when it stopped.
template <class Take>
bool compactInPieces(std::u16string_view gameText, int mergeTolerance, std::size_t pieceUnits,
                     Take&& take) {
    CompactPieces pieces(mergeTolerance);
    bool going = true;
    const CompactPieces::Put put = [&](std::u16string_view slice) { going = going && take(slice); };
    std::size_t begin = 0;
    // An empty text is one empty piece.
    do {
        const std::size_t end = begin + compactPieceEnd(gameText.substr(begin), pieceUnits);
        pieces.next(gameText.substr(begin, end - begin), put);
        if (!going) {
            return false;
        }
        begin = end;
    } while (begin < gameText.size());
    pieces.finish(put);
    return going;
}

}  // namespace

std::size_t compactMarkupBytes(std::u16string_view gameText, int mergeTolerance,
                               std::size_t stopAbove, std::size_t pieceUnits) {
    std::size_t bytes = 0;
    compactInPieces(gameText, mergeTolerance, pieceUnits, [&](std::u16string_view slice) {
        bytes += utf8Bytes(slice);
        return bytes <= stopAbove;
    });
    return bytes;
}

std::optional<std::u16string> compactMarkupWithin(std::u16string_view gameText, int mergeTolerance,
                                                  std::size_t maxBytes, std::size_t pieceUnits) {
    std::u16string markup;
    std::size_t bytes = 0;
    const bool within =
        compactInPieces(gameText, mergeTolerance, pieceUnits, [&](std::u16string_view slice) {
            bytes += utf8Bytes(slice);
            if (bytes > maxBytes) {
                return false;
            }
            markup.append(slice);
            return true;
        });
    if (!within) {
        return std::nullopt;
    }
    return markup;
}

std::u16string writeCompact(const ColourPlan& plan, int mergeTolerance) {
    if (!HexPairTable::holds(plan.alpha)) {
        return {};
    }
    const bool characterEach = std::all_of(
        plan.codes.begin(), plan.codes.end(),
        [](const PlannedCode& code) { return characterUnits(code.text, 0) == code.text.size(); });
    if (!characterEach) {
        // A code around more than one character is read as markup within its classic code, so
        // the compact form is what that reading draws.
        return compactMarkup(writeClassic(plan), mergeTolerance);
    }
    CompactEmitter emitter(mergeTolerance, plan.codes.size() + 16);
    emitCodes(emitter, plan);
    return emitter.finish(std::nullopt);
}

}  // namespace markup
