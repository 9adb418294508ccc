#include "markup/ChatLines.h"

#include <optional>

#include "markup/Characters.h"
#include "markup/CodeShape.h"
#include "markup/Colour.h"
#include "markup/Reader.h"
#include "markup/Writers.h"

namespace markup {
namespace {

// One drawn code point of the text, or a line break: where it stands in the source and the colour
// it is drawn in. Grapheme clusters are runs of these that no line may end inside.
struct DrawnItem {
    std::size_t begin;
    std::size_t end;
    char32_t codePoint;
    bool isBreak;
    std::optional<Argb> colour;
};

constexpr std::size_t kCodeBytes = 10;

bool isRegionalIndicator(char32_t point) {
    return point >= 0x1F1E6 && point <= 0x1F1FF;
}

char32_t codePointAt(std::u16string_view text, std::size_t at, std::size_t units) {
    if (units == 2) {
        return 0x10000 + ((static_cast<char32_t>(text[at]) - 0xD800) << 10) +
               (static_cast<char32_t>(text[at + 1]) - 0xDC00);
    }
    return text[at];
}

// The characters of a piece, a surrogate pair kept whole only inside the piece.
template <class Take>
void forEachCharacterOf(std::u16string_view text, const DrawnPiece& piece, Take&& take) {
    const std::size_t end = piece.begin + piece.length;
    for (std::size_t at = piece.begin; at < end;) {
        const std::size_t units = at + 1 < end ? characterUnits(text, at) : 1;
        take(at, units);
        at += units;
    }
}

std::vector<DrawnItem> drawnItems(std::u16string_view text) {
    std::vector<DrawnItem> items;
    forEachDrawnPiece(text, [&](const DrawnPiece& piece) {
        if (piece.kind == DrawnPiece::Kind::Break) {
            items.push_back({piece.begin, piece.begin + piece.length, 0, true, piece.colour});
            return;
        }
        forEachCharacterOf(text, piece, [&](std::size_t at, std::size_t units) {
            items.push_back({at, at + units, codePointAt(text, at, units), false, piece.colour});
        });
    });
    return items;
}

// ends[i]: a line may end after item i, where no grapheme cluster goes on.
std::vector<bool> clusterEnds(const std::vector<DrawnItem>& items) {
    std::vector<bool> ends(items.size(), true);
    std::size_t indicators = 0;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const DrawnItem& item = items[i];
        const DrawnItem& next = items[i + 1];
        indicators = !item.isBreak && isRegionalIndicator(item.codePoint) ? indicators + 1 : 0;
        if (item.isBreak || next.isBreak) {
            continue;
        }
        // Regional indicators pair up from the first of a row: a flag is two of them.
        if (isRegionalIndicator(next.codePoint) && indicators % 2 == 1) {
            ends[i] = false;
            continue;
        }
        ends[i] = clusterBreakBetween(item.codePoint, next.codePoint);
    }
    return ends;
}

// UTF-8 bytes of text[0..i) for every i, as utf8Bytes counts them.
std::vector<std::size_t> bytesBefore(std::u16string_view text) {
    std::vector<std::size_t> before(text.size() + 1, 0);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t units = characterUnits(text, at);
        const std::size_t bytes = utf8Bytes(text.substr(at, units));
        before[at + 1] = before[at] + bytes;
        if (units == 2) {
            before[at + 2] = before[at + 1];
        }
        at += units;
    }
    return before;
}

void appendCode(const Argb& colour, std::u16string& line) {
    char16_t code[kGameCodeHead];
    line.append(code, putGameCodeHead(code, colour));
}

// True when `line` draws exactly items[first..last] of `text`: the same characters and breaks
// as written, each character in the same colour.
bool drawsAsPart(std::u16string_view line, std::u16string_view text,
                 const std::vector<DrawnItem>& items, std::size_t first, std::size_t last) {
    std::size_t next = first;
    bool same = true;
    const auto expect = [&](std::u16string_view units, bool isBreak,
                            const std::optional<Argb>& colour) {
        if (!same || next > last) {
            same = false;
            return;
        }
        const DrawnItem& item = items[next++];
        same = item.isBreak == isBreak && text.substr(item.begin, item.end - item.begin) == units &&
               (isBreak || item.colour == colour);
    };
    forEachDrawnPiece(line, [&](const DrawnPiece& piece) {
        if (piece.kind == DrawnPiece::Kind::Break) {
            expect(line.substr(piece.begin, piece.length), true, piece.colour);
            return;
        }
        forEachCharacterOf(line, piece, [&](std::size_t at, std::size_t units) {
            expect(line.substr(at, units), false, piece.colour);
        });
    });
    return same && next == last + 1;
}

bool isSpace(const DrawnItem& item) {
    return item.isBreak || item.codePoint == U' ' || item.codePoint == U'\t';
}

}  // namespace

bool clusterBreakBetween(char32_t before, char32_t after) {
    if (before == 0x200D) {
        return false;
    }
    struct Range {
        char32_t first;
        char32_t last;
    };
    // Combining marks of the common scripts, joiners, variation selectors, emoji modifiers and
    // tags: what never starts a cluster of its own.
    static constexpr Range kExtending[] = {
        {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05BF},
        {0x05C1, 0x05C2},   {0x05C4, 0x05C5},   {0x05C7, 0x05C7}, {0x0610, 0x061A},
        {0x064B, 0x065F},   {0x0670, 0x0670},   {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
        {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0900, 0x0903}, {0x093A, 0x094F},
        {0x0951, 0x0957},   {0x0962, 0x0963},   {0x0981, 0x0983}, {0x09BC, 0x09D7},
        {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF},   {0x200C, 0x200D},   {0x20D0, 0x20FF}, {0x302A, 0x302F},
        {0x3099, 0x309A},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF},
        {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
    };
    for (const Range& range : kExtending) {
        if (after >= range.first && after <= range.last) {
            return false;
        }
    }
    return true;
}

namespace {

// The text read once for cutting: its drawn items, where clusters end and its bytes.
struct Cutting {
    std::u16string_view markup;
    std::vector<DrawnItem> items;
    std::vector<bool> ends;
    std::vector<std::size_t> before;

    explicit Cutting(std::u16string_view text)
        : markup(text),
          items(drawnItems(text)),
          ends(clusterEnds(items)),
          before(bytesBefore(text)) {}

    // The line of items[first..last] within maxBytes that draws as that part of the text, if
    // any. It ends after its last character; failing that, a drawn bar or a broken code near its
    // end reads as in the whole text when a reset, which draws nothing at the end of a line,
    // follows it, or the markup that follows it up to the next character.
    std::optional<std::u16string> lineOf(std::size_t first, std::size_t last,
                                         std::size_t maxBytes) const {
        std::u16string line;
        const auto tryLine = [&](std::size_t end, std::u16string_view closing) {
            line.clear();
            if (items[first].colour) {
                appendCode(*items[first].colour, line);
            }
            line += markup.substr(items[first].begin, end - items[first].begin);
            line += closing;
            return utf8Bytes(line) <= maxBytes && drawsAsPart(line, markup, items, first, last);
        };
        if (tryLine(items[last].end, u"") || tryLine(items[last].end, u"|r") ||
            (last + 1 < items.size() && items[last + 1].begin > items[last].end &&
             tryLine(items[last + 1].begin, u""))) {
            return line;
        }
        return std::nullopt;
    }
};

ChatLines refused(std::string problem) {
    return ChatLines{{}, {}, std::move(problem)};
}

}  // namespace

ChatLines splitIntoLines(std::u16string_view markup, std::size_t maxBytes) {
    ChatLines result;
    const Cutting cutting(markup);
    const std::vector<DrawnItem>& items = cutting.items;
    const std::string limit = std::to_string(maxBytes);
    std::vector<std::size_t> fitting;
    std::vector<std::size_t> order;
    for (std::size_t first = 0; first < items.size();) {
        const std::size_t opening = items[first].colour ? kCodeBytes : 0;
        fitting.clear();
        for (std::size_t last = first; last < items.size(); ++last) {
            if (!cutting.ends[last]) {
                continue;
            }
            if (opening + cutting.before[items[last].end] - cutting.before[items[first].begin] >
                maxBytes) {
                break;
            }
            fitting.push_back(last);
        }
        if (fitting.empty()) {
            return refused("the text cannot be cut into lines of " + limit +
                           " bytes: its drawn character " + std::to_string(first + 1) +
                           " with the code of its colour takes more");
        }
        // The rest whole when it fits, else the last space after a word, else the last cluster:
        // a space that did not fit at the end of the line before does not make a line alone.
        order.clear();
        if (fitting.back() == items.size() - 1) {
            order.push_back(fitting.back());
        }
        std::size_t leadingBlanks = first;
        while (leadingBlanks < items.size() && isSpace(items[leadingBlanks])) {
            ++leadingBlanks;
        }
        for (auto at = fitting.rbegin(); at != fitting.rend(); ++at) {
            if (isSpace(items[*at]) && *at > leadingBlanks) {
                order.push_back(*at);
            }
        }
        for (auto at = fitting.rbegin(); at != fitting.rend(); ++at) {
            if (!isSpace(items[*at]) || *at <= leadingBlanks) {
                order.push_back(*at);
            }
        }
        std::optional<std::u16string> line;
        std::size_t taken = 0;
        for (const std::size_t last : order) {
            if ((line = cutting.lineOf(first, last, maxBytes))) {
                taken = last;
                break;
            }
        }
        if (!line) {
            return refused("the text cannot be cut into lines of " + limit +
                           " bytes after its drawn character " + std::to_string(first) +
                           ": no line that fits draws as that part of the text draws");
        }
        result.lines.push_back(std::move(*line));
        result.drawnEnds.push_back(taken + 1);
        first = taken + 1;
    }
    return result;
}

ChatLines cutAtDrawn(std::u16string_view markup, std::span<const std::size_t> drawnEnds) {
    ChatLines result;
    const Cutting cutting(markup);
    std::size_t first = 0;
    for (const std::size_t end : drawnEnds) {
        if (end <= first || end > cutting.items.size()) {
            return refused("the text has no drawn character " + std::to_string(end) +
                           " to end a line after");
        }
        auto line = cutting.lineOf(first, end - 1, static_cast<std::size_t>(-1));
        if (!line) {
            return refused("the text cannot be cut after its drawn character " +
                           std::to_string(end) + ": no line draws as that part of the text draws");
        }
        result.lines.push_back(std::move(*line));
        result.drawnEnds.push_back(end);
        first = end;
    }
    if (first != cutting.items.size()) {
        return refused("the lines end at drawn character " + std::to_string(first) + " of " +
                       std::to_string(cutting.items.size()));
    }
    return result;
}

FittedLines fitLines(std::u16string_view markup, std::size_t maxBytes) {
    FittedLines result;
    const std::u16string solid = compactMarkup(markup, kSolidTolerance);
    ChatLines coarse = splitIntoLines(solid, maxBytes);
    if (!coarse.problem.empty()) {
        result.problem = std::move(coarse.problem);
        return result;
    }
    const ChatLines parts = cutAtDrawn(markup, coarse.drawnEnds);
    for (std::size_t i = 0; i < coarse.lines.size(); ++i) {
        TextFit fit;
        if (parts.problem.empty()) {
            fit = fitText(parts.lines[i], maxBytes);
        }
        if (!fit.fits) {
            const std::size_t before =
                utf8Bytes(parts.problem.empty() ? std::u16string_view(parts.lines[i])
                                                : std::u16string_view(coarse.lines[i]));
            fit = TextFit{
                true, FitForm::Solid, kSolidTolerance, 0, std::move(coarse.lines[i]), before, 0,
                {}};
            fit.bytesAfter = utf8Bytes(fit.markup);
        }
        result.lines.push_back(std::move(fit));
    }
    return result;
}

}  // namespace markup
