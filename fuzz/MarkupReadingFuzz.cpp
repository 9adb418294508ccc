// libFuzzer target for reading and compacting game markup: the input bytes are taken as UTF-16
// code units (little-endian pairs); an odd last byte, when there is one, is the merge tolerance.
// The reader must agree with the plain model of the game's reading, the stripped text must draw
// the pieces read without colour (their units joined when those alone draw so), and the compact
// text must draw the same, come back unchanged when compacted, and be what its pieces give; read
// a part at a time, as game markup and as font tags, the text draws what it draws read whole. Cut
// into chat lines, the text must give lines within the limit that together draw it, each line
// its part.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Characters.h"
#include "markup/ChatLines.h"
#include "markup/PlainGameReader.h"
#include "markup/Reader.h"
#include "markup/ReadingInParts.h"
#include "markup/Writers.h"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

using markup::Argb;
using markup::DrawnPiece;
using test_support::DrawnUnit;

// Pieces lie in the text, in order, without overlapping, and never empty.
void checkBounds(std::u16string_view text, const markup::GameReading& reading) {
    std::size_t end = 0;
    for (const DrawnPiece& piece : reading.pieces) {
        check(piece.length > 0 && piece.begin >= end && piece.begin <= text.size() &&
              piece.length <= text.size() - piece.begin);
        end = piece.begin + piece.length;
    }
}

void addUnits(std::u16string_view text, const DrawnPiece& piece, std::vector<DrawnUnit>& units) {
    const std::u16string_view written = text.substr(piece.begin, piece.length);
    if (piece.kind == DrawnPiece::Kind::Break) {
        units.push_back({0, std::u16string(written), piece.colour});
    } else {
        for (char16_t unit : written) {
            units.push_back({unit, {}, piece.colour});
        }
    }
}

std::vector<DrawnUnit> unitsOf(std::u16string_view text, const markup::GameReading& reading) {
    std::vector<DrawnUnit> units;
    for (const DrawnPiece& piece : reading.pieces) {
        addUnits(text, piece, units);
    }
    return units;
}

// Read a part at a time, cut anywhere, the text draws what it draws read whole.
void checkInParts(std::u16string_view text, markup::MarkupKind kind,
                  const markup::GameReading& whole) {
    std::vector<DrawnUnit> drawn;
    markup::ReadingInParts reading(kind);
    const auto add = [&](const DrawnPiece& piece, std::u16string_view units) {
        check(piece.length > 0 && piece.begin + piece.length <= units.size());
        addUnits(units, piece, drawn);
    };
    const std::size_t partUnits = 1 + text.size() % 37;
    for (std::u16string_view rest = text; !rest.empty();) {
        const std::size_t length = std::min(rest.size(), partUnits);
        reading.take(rest.substr(0, length), add);
        rest.remove_prefix(length);
    }
    reading.finish(add);
    check(drawn == unitsOf(text, whole));
}

std::u16string joined(std::u16string_view text, const markup::GameReading& reading) {
    std::u16string drawn;
    for (const DrawnPiece& piece : reading.pieces) {
        const bool barBreak = piece.kind == DrawnPiece::Kind::Break && text[piece.begin] == u'|';
        drawn += barBreak ? std::u16string_view(u"\r\n") : text.substr(piece.begin, piece.length);
    }
    return drawn;
}

// The drawn units of a reading without their colours, "|n" as the CR LF that strip writes.
std::vector<DrawnUnit> uncoloured(const std::vector<DrawnUnit>& drawn) {
    std::vector<DrawnUnit> units;
    for (const DrawnUnit& unit : drawn) {
        const bool barBreak = !unit.lineBreak.empty() && unit.lineBreak[0] == u'|';
        units.push_back({unit.unit, barBreak ? std::u16string(u"\r\n") : unit.lineBreak, {}});
    }
    return units;
}

void checkStripped(std::u16string_view text, const markup::GameReading& reading) {
    const std::vector<DrawnUnit> expected = uncoloured(test_support::plainRead(text).drawn);
    const std::u16string stripped = markup::stripMarkup(text);
    const test_support::PlainReading read = test_support::plainRead(stripped);
    check(read.drawn == expected && read.codes == 0);
    const std::u16string plain = joined(text, reading);
    check(test_support::plainRead(plain).drawn != expected || stripped == plain);
}

bool close(const std::optional<Argb>& a, const std::optional<Argb>& b, int tolerance) {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return std::abs(a->rgb.red - b->rgb.red) <= tolerance &&
           std::abs(a->rgb.green - b->rgb.green) <= tolerance &&
           std::abs(a->rgb.blue - b->rgb.blue) <= tolerance;
}

void checkCompact(std::u16string_view text, const test_support::PlainReading& original,
                  int tolerance) {
    const std::u16string compact = markup::compactMarkup(text, tolerance);
    const test_support::PlainReading reading = test_support::plainRead(compact);
    check(reading.drawn.size() == original.drawn.size());
    for (std::size_t k = 0; k < reading.drawn.size(); ++k) {
        const DrawnUnit& was = original.drawn[k];
        const DrawnUnit& is = reading.drawn[k];
        check(is.unit == was.unit && is.lineBreak == was.lineBreak);
        const bool blank = !was.lineBreak.empty() || was.unit == u' ' || was.unit == u'\t';
        check(blank || close(is.colour, was.colour, tolerance));
    }
    check(close(reading.endColour, original.endColour, tolerance));
    check(markup::compactMarkup(compact, tolerance) == compact);

    // Written a piece at a time, cut wherever a piece may end, the text gives the same.
    markup::CompactPieces pieces(tolerance);
    std::u16string joined;
    const std::size_t pieceUnits = 1 + text.size() % 13;
    for (std::u16string_view rest = text; !rest.empty();) {
        const std::size_t end = markup::compactPieceEnd(rest, pieceUnits);
        joined += pieces.next(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    check(joined + pieces.finish() == compact);
}

// Either lines within the limit that draw the text one after another, or a reason and no lines.
void checkChatLines(std::u16string_view text, const test_support::PlainReading& original,
                    std::size_t maxBytes) {
    const markup::ChatLines split = markup::splitIntoLines(text, maxBytes);
    if (!split.problem.empty()) {
        check(split.lines.empty());
        return;
    }
    std::vector<DrawnUnit> drawn;
    for (const std::u16string& line : split.lines) {
        check(markup::utf8Bytes(line) <= maxBytes);
        const std::vector<DrawnUnit> part = test_support::plainRead(line).drawn;
        check(!part.empty());
        drawn.insert(drawn.end(), part.begin(), part.end());
    }
    check(drawn == original.drawn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    const int tolerance = size % 2 == 1 ? data[size - 1] : 0;

    const markup::GameReading reading = markup::readGameMarkup(text);
    checkBounds(text, reading);
    const test_support::PlainReading model = test_support::plainRead(text);
    check(unitsOf(text, reading) == model.drawn);
    check(reading.endColour == model.endColour && reading.codes == model.codes &&
          reading.resets == model.resets);
    checkStripped(text, reading);

    checkCompact(text, model, tolerance);
    checkChatLines(text, model, 14 + static_cast<std::size_t>(tolerance));

    checkInParts(text, markup::MarkupKind::Game, reading);

    const markup::GameReading html = markup::readHtmlFontTags(text);
    checkBounds(text, html);
    checkInParts(text, markup::MarkupKind::Html, html);
    check(markup::utf8Bytes(text) <= 3 * text.size());
    return 0;
}
