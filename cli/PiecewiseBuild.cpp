#include "cli/PiecewiseBuild.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <span>
#include "cli/Utf8.h"
#include "markup/Characters.h"

#include "markup/CodeStream.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace cli {

namespace {

// The raw text of a solid build goes out in slices of this many bytes.
constexpr std::size_t kSliceBytes = 1024 * 1024;

// The bytes of the character a checked text has at a lead byte.
std::size_t utf8LeadLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The start of the character after the one that starts at `at`.
std::size_t nextCharacter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && !startsCharacter(text[at])) {
        ++at;
    }
    return at;
}

}  // namespace

PiecewiseBuild::PiecewiseBuild(const ColouringRequest& request, const markup::Gradient& gradient,
                               std::size_t pieceCharacters)
    : request_(request),
      gradient_(gradient),
      pieceCharacters_(std::max<std::size_t>(pieceCharacters, 1)),
      form_(request.form == Form::Html ? markup::CodeForm::Html : markup::CodeForm::Classic) {}

// What the compact writer settles is gathered as UTF-8 for the piece's one call of the sink. A
// long stretch of blanks that waited for a code comes out in slices, which go on at once, as the
// pieces may end anywhere; `going` turns false once the sink has stopped the build.
markup::CompactPieces::Put PiecewiseBuild::compactPut(std::string& bytes, bool& going,
                                                      const Sink& sink) const {
    return [&bytes, &going, &sink](std::u16string_view units) {
        if (!going) {
            return;
        }
        appendUtf8(units, bytes);
        if (bytes.size() >= kSliceBytes) {
            going = sink(bytes);
            bytes.clear();
        }
    };
}

std::size_t PiecewiseBuild::pieceEnd(std::string_view text, std::size_t begin) const {
    std::size_t end = begin;
    for (std::size_t k = 0; k < pieceCharacters_ && end < text.size(); ++k) {
        end = nextCharacter(text, end);
    }
    return end;
}

std::string PiecewiseBuild::write(std::string_view text, const Sink& sink) const {
    if (request_.maxBytes) {
        std::size_t counted = 0;
        build(text, [&](std::string_view bytes) {
            counted += bytes.size();
            return counted <= *request_.maxBytes;
        });
        if (counted > *request_.maxBytes) {
            return "the result takes at least " + std::to_string(counted) +
                   " bytes, over the limit of " + std::to_string(*request_.maxBytes) +
                   " (--fit may make it fit)";
        }
    }
    build(text, sink);
    return {};
}

bool PiecewiseBuild::build(std::string_view text, const Sink& sink) const {
    if (gradient_.stops.size() == 1) {
        return request_.form == Form::Compact ? buildCompactSolid(text, sink)
                                              : buildSolid(text, sink);
    }
    // The text is checked, so its characters are its lead bytes, counted without a check.
    const auto characters = static_cast<std::int64_t>(utf8Leads(text));
    // The compact writer carries its open run and what waits for the next code from one piece
    // to the next, so that its pieces give what the whole plan gives wherever they are cut.
    std::optional<markup::CompactPieces> compact;
    if (request_.form == Form::Compact) {
        compact.emplace(request_.mergeTolerance);
    }
    if (!compact) {
        if (form_ == markup::CodeForm::Classic) {
            return request_.skipSpace
                       ? buildCodes<markup::GameCodeShape, true>(text, characters, sink)
                       : buildCodes<markup::GameCodeShape, false>(text, characters, sink);
        }
        return request_.skipSpace ? buildCodes<markup::FontTagShape, true>(text, characters, sink)
                                  : buildCodes<markup::FontTagShape, false>(text, characters, sink);
    }
    std::u16string units;
    std::string bytes;
    bool going = true;
    const markup::CompactPieces::Put put = compactPut(bytes, going, sink);
    std::int64_t first = 0;
    std::size_t begin = 0;
    // An empty text is one empty piece.
    do {
        const std::size_t end = pieceEnd(text, begin);
        units.clear();
        appendUtf16(text.substr(begin, end - begin), units);
        const markup::ColourPlan plan = markup::gradientPlan(gradient_, units, characters, first);
        bytes.clear();
        compact->next(plan, put);
        if (end == text.size()) {
            compact->finish(put);
        }
        if (!going || !sink(bytes)) {
            return false;
        }
        first += markup::characterCount(units);
        begin = end;
    } while (begin < text.size());
    return true;
}

// A code per character, written from the text's bytes run by run: the colours of a stretch of
// the text depend only on where its characters stand in the whole, and come as runs of one
// colour, each written from one slot. The sink takes a piece at a time, as every form's does.
template <class Shape, bool kSkipWhitespace>
bool PiecewiseBuild::buildCodes(std::string_view text, std::int64_t characters,
                                const Sink& sink) const {
    // No plan is made, only the runs, so they are looked for over many pieces at once.
    const auto pieceCharacters = static_cast<std::int64_t>(pieceCharacters_);
    const std::int64_t stretchCharacters = 16 * pieceCharacters;
    const auto alpha = static_cast<std::int16_t>(gradient_.alpha + 1);
    const auto checkedCharacter = [](std::string_view checked, std::size_t at) {
        return utf8LeadLength(checked[at]);
    };
    std::vector<markup::GradientRun> runs;
    std::string slot;
    std::string bytes(markup::slotCodesRoom(form_, 4 * pieceCharacters_), '\0');
    char* out = bytes.data();
    std::int64_t leftInPiece = pieceCharacters;
    const auto handOn = [&] {
        const std::string_view piece(bytes.data(), static_cast<std::size_t>(out - bytes.data()));
        out = bytes.data();
        leftInPiece = pieceCharacters;
        return sink(piece);
    };
    if (characters == 0) {
        return handOn();
    }
    std::size_t at = 0;
    for (std::int64_t first = 0; first < characters; first += stretchCharacters) {
        markup::gradientRuns(gradient_, characters, first,
                             std::min(characters - first, stretchCharacters), runs);
        for (const markup::GradientRun& run : runs) {
            slot.clear();
            markup::appendSlots<char, Shape>(slot, alpha, std::span(&run.colour, 1));
            for (std::int64_t left = run.characters; left > 0;) {
                const std::int64_t written = std::min(left, leftInPiece);
                at = markup::putSlotRun<Shape, kSkipWhitespace>(out, slot.data(), text, at, written,
                                                                checkedCharacter);
                left -= written;
                leftInPiece -= written;
                if (leftInPiece == 0 && !handOn()) {
                    return false;
                }
            }
        }
    }
    return leftInPiece == pieceCharacters || handOn();
}

// One code around the whole text, or the text bare when it is whitespace that takes no code (an
// empty text has its code).
bool PiecewiseBuild::buildSolid(std::string_view text, const Sink& sink) const {
    const markup::ColourPlan solid = markup::gradientPlan(gradient_, u"", 0, 0);
    const markup::PairColour colour = solid.codes.front().colour;
    const bool bare =
        request_.skipSpace && !text.empty() &&
        std::all_of(text.begin(), text.end(), [](char byte) { return markup::takesNoCode(byte); });
    const markup::CodeForm form =
        request_.form == Form::Html ? markup::CodeForm::Html : markup::CodeForm::Classic;
    if (!bare && !sink(markup::codeHeadBytes(form, solid.alpha, colour))) {
        return false;
    }
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.size(), begin + kSliceBytes);
        const std::string_view slice = text.substr(begin, end - begin);
        begin = end;
        if (!sink(slice)) {
            return false;
        }
    }
    return bare || sink(markup::codeClosingBytes(form));
}

// One code around the whole text reads the markup the text holds, so the compact form is what
// the whole code draws: it is read and written compact a piece at a time, each piece ending where
// the compact writer starts afresh.
bool PiecewiseBuild::buildCompactSolid(std::string_view text, const Sink& sink) const {
    const markup::ColourPlan solid = markup::gradientPlan(gradient_, u"", 0, 0);
    markup::CompactPieces pieces(request_.mergeTolerance);
    std::u16string units;
    std::string bytes;
    bool going = true;
    const markup::CompactPieces::Put put = compactPut(bytes, going, sink);
    std::size_t begin = 0;
    // An empty text is one empty piece.
    do {
        std::size_t end = begin;
        for (std::size_t k = 0; k < pieceCharacters_ && end < text.size(); ++k) {
            end = nextCharacter(text, end);
        }
        while (end < text.size() && !markup::compactPieceMayEnd(text, end)) {
            end = nextCharacter(text, end);
        }
        units.clear();
        if (begin == 0) {
            appendUtf16(markup::codeHeadBytes(markup::CodeForm::Classic, solid.alpha,
                                              solid.codes.front().colour),
                        units);
        }
        appendUtf16(text.substr(begin, end - begin), units);
        if (end == text.size()) {
            appendUtf16(markup::codeClosingBytes(markup::CodeForm::Classic), units);
        }
        bytes.clear();
        pieces.next(units, put);
        if (end == text.size()) {
            pieces.finish(put);
        }
        if (!going || !sink(bytes)) {
            return false;
        }
        begin = end;
    } while (begin < text.size());
    return true;
}

}  // namespace cli
