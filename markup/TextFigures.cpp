#include "markup/TextFigures.h"

#include "FontTags.h"
#include "markup/Characters.h"

#include <algorithm>
#include <cstdint>

namespace markup {
namespace {

constexpr bool isLetter(char16_t unit, char16_t lowerCase) {
    return static_cast<char16_t>(unit | 0x20) == lowerCase;
}

// A "|c" that is no colour code and has fewer than 8 characters after it: the game leaves its
// bar out and draws all that follows as it stands, line breaks apart.
bool losesBar(std::u16string_view text, std::size_t at) {
    std::uint32_t ignored = 0;
    return text[at] == u'|' && at + 1 < text.size() && isLetter(text[at + 1], u'c') &&
           !(text.size() - at - 2 >= 8 && readArgbDigits(text.data() + at + 2, ignored)) &&
           detail::fewerCharactersThan(text, at + 2, 8);
}

// The units of the game markup that starts at a bar. Every bar outside the end that a lost bar
// leaves drawn starts markup or is drawn itself: no code, reset or break holds a bar inside it.
void countBar(std::u16string_view text, std::size_t at, TextFigures& figures) {
    const std::size_t size = text.size();
    // A bar left out makes the rest of the text plain; it has fewer than 18 units after it.
    if (size - at < 18) {
        for (std::size_t before = at - std::min<std::size_t>(at, 18); before < at; ++before) {
            if (losesBar(text, before)) {
                return;
            }
        }
    }
    if (at + 1 == size) {
        ++figures.gameMarkupUnits;
        return;
    }
    const char16_t next = text[at + 1];
    if (isLetter(next, u'c')) {
        if (std::uint32_t ignored = 0;
            size - at - 2 >= 8 && readArgbDigits(text.data() + at + 2, ignored)) {
            ++figures.gameCodes;
            figures.gameMarkupUnits += 10;
        } else if (detail::fewerCharactersThan(text, at + 2, 8)) {
            ++figures.gameMarkupUnits;
        }
    } else if (isLetter(next, u'r') || isLetter(next, u'n')) {
        figures.gameMarkupUnits += 2;
    }
}

// What starts at each unit of [from, to) of `text`. The text may be a window of a longer one
// that holds FollowedTextFigures::kContext units before `from` and after `to`, where the longer
// text has them: no count looks further.
void countUnits(std::u16string_view text, std::size_t from, std::size_t to, TextFigures& figures) {
    const std::size_t size = text.size();
    figures.units += to - from;
    for (std::size_t at = from; at < to; ++at) {
        const char16_t unit = text[at];
        if (unit < 0x80) {
            ++figures.characters;
            ++figures.bytes;
        } else if (isLowSurrogate(unit) && at > 0 && isHighSurrogate(text[at - 1])) {
            continue;
        } else {
            ++figures.characters;
            figures.bytes += unit < 0x800                                             ? 2
                             : isHighSurrogate(unit) && characterUnits(text, at) == 2 ? 4
                                                                                      : 3;
            continue;
        }
        switch (unit) {
            case u'|':
                countBar(text, at, figures);
                break;
            case u'\r': {
                const std::size_t units = at + 1 < size && text[at + 1] == u'\n' ? 2 : 1;
                figures.gameMarkupUnits += units;
                figures.htmlMarkupUnits += units;
                break;
            }
            case u'\n':
                // A LF after a CR is the second unit of one break.
                if (at == 0 || text[at - 1] != u'\r') {
                    ++figures.gameMarkupUnits;
                    ++figures.htmlMarkupUnits;
                }
                break;
            case u'<':
                if (detail::fontOpeningAt(text, at)) {
                    ++figures.htmlCodes;
                    figures.htmlMarkupUnits += detail::kFontOpeningUnits;
                } else if (detail::holdsAt(text, at, detail::kFontClosing)) {
                    figures.htmlMarkupUnits += detail::kFontClosing.size();
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace

TextFigures& TextFigures::operator+=(const TextFigures& other) {
    units += other.units;
    characters += other.characters;
    bytes += other.bytes;
    gameCodes += other.gameCodes;
    gameMarkupUnits += other.gameMarkupUnits;
    htmlCodes += other.htmlCodes;
    htmlMarkupUnits += other.htmlMarkupUnits;
    return *this;
}

TextFigures& TextFigures::operator-=(const TextFigures& other) {
    units -= other.units;
    characters -= other.characters;
    bytes -= other.bytes;
    gameCodes -= other.gameCodes;
    gameMarkupUnits -= other.gameMarkupUnits;
    htmlCodes -= other.htmlCodes;
    htmlMarkupUnits -= other.htmlMarkupUnits;
    return *this;
}

TextFigures figuresOf(std::u16string_view text) {
    TextFigures figures;
    countUnits(text, 0, text.size(), figures);
    return figures;
}

FollowedTextFigures::FollowedTextFigures(std::size_t pieceUnits)
    : pieceUnits_(std::max<std::size_t>(pieceUnits, 1)) {}

void FollowedTextFigures::reset(std::u16string_view text) {
    total_ = {};
    pieces_ = countPieces(text, 0, 0, text.size());
}

void FollowedTextFigures::edit(std::size_t at, std::size_t removed, std::size_t added,
                               const ReadUnits& read) {
    const std::size_t oldUnits = total_.units;
    at = std::min(at, oldUnits);
    removed = std::min(removed, oldUnits - at);
    const std::size_t newUnits = oldUnits - removed + added;
    // The units whose counts may change: those that read into the edit from before it, the
    // edit's own, the one after it (a LF after a CR) and, when the edit is near the end, all up
    // to the end (a bar at the very end, a bar left out).
    const std::size_t from = at - std::min(at, kContext);
    std::size_t to = std::min(oldUnits, at + removed + 1);
    if (oldUnits - to < kContext) {
        to = oldUnits;
    }
    std::size_t first = 0;
    std::size_t start = 0;
    while (first < pieces_.size() && start + pieces_[first].units <= from) {
        start += pieces_[first].units;
        ++first;
    }
    std::size_t last = first;
    std::size_t end = start;
    while (last < pieces_.size() && end < to) {
        end += pieces_[last].units;
        total_ -= pieces_[last].figures;
        ++last;
    }
    const std::size_t newEnd = end - removed + added;
    std::vector<Piece> counted;
    if (newEnd > start) {
        const std::size_t windowStart = start - std::min(start, kContext);
        const std::size_t windowEnd = std::min(newUnits, newEnd + kContext);
        const std::u16string window = read(windowStart, windowEnd);
        counted = countPieces(window, windowStart, start, newEnd);
    }
    // A key typed or deleted mostly counts as many pieces again as it took: they are replaced
    // where they stand, and the pieces after them stay where they are.
    const auto place = pieces_.begin() + static_cast<std::ptrdiff_t>(first);
    const std::size_t kept = std::min(counted.size(), last - first);
    std::copy_n(counted.begin(), kept, place);
    pieces_.erase(place + static_cast<std::ptrdiff_t>(kept),
                  pieces_.begin() + static_cast<std::ptrdiff_t>(last));
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first + kept),
                   counted.begin() + static_cast<std::ptrdiff_t>(kept), counted.end());
}

std::vector<FollowedTextFigures::Piece> FollowedTextFigures::countPieces(std::u16string_view window,
                                                                         std::size_t windowStart,
                                                                         std::size_t from,
                                                                         std::size_t to) {
    std::vector<Piece> counted;
    for (std::size_t start = from; start < to;) {
        // The last piece takes a short remainder with it, so that edits make no crumbs.
        std::size_t end = std::min(to, start + pieceUnits_);
        if (to - end < pieceUnits_ / 4) {
            end = to;
        }
        Piece piece{end - start, {}};
        countUnits(window, start - windowStart, end - windowStart, piece.figures);
        total_ += piece.figures;
        counted.push_back(piece);
        start = end;
    }
    return counted;
}

}  // namespace markup
