#include "markup/Reader.h"

#include "FontTags.h"

#include <array>
#include <bit>
#include <concepts>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markup {

namespace {

// Lower-cases the letters c, r and n; no other code unit becomes one of them.
constexpr char16_t foldMarkupLetter(char16_t unit) {
    return static_cast<char16_t>(unit | 0x20);
}

constexpr bool isMarkupUnit(char16_t unit) {
    return unit == u'|' || unit == u'\n' || unit == u'\r';
}

// The two hottest steps of a reading, inline here so that the reading's loop holds them; the
// functions of the same names in the header call them.
inline std::size_t findMarkupUnit(const char16_t* units, std::size_t at, std::size_t size) {
#if defined(__SSE2__)
    const __m128i bar = _mm_set1_epi16(u'|');
    const __m128i carriageReturn = _mm_set1_epi16(u'\r');
    const __m128i lineFeed = _mm_set1_epi16(u'\n');
    for (; size - at >= 8; at += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at));
        const __m128i found = _mm_or_si128(
            _mm_cmpeq_epi16(eight, bar),
            _mm_or_si128(_mm_cmpeq_epi16(eight, carriageReturn), _mm_cmpeq_epi16(eight, lineFeed)));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(found));
        if (mask != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(mask)) / 2;
        }
    }
#endif
    for (; at < size; ++at) {
        if (isMarkupUnit(units[at])) {
            return at;
        }
    }
    return size;
}

inline bool readDigitsAtOnce(const char16_t* digits, std::uint32_t& value) {
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(digits));
    // Unsigned "below" through signed compares: both sides shifted by 0x8000.
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i fromZero = _mm_sub_epi16(units, _mm_set1_epi16(u'0'));
    const __m128i fromA =
        _mm_sub_epi16(_mm_or_si128(units, _mm_set1_epi16(0x20)), _mm_set1_epi16(u'a'));
    const __m128i isDigit = _mm_cmplt_epi16(_mm_xor_si128(fromZero, bias),
                                            _mm_set1_epi16(static_cast<short>(0x8000 + 10)));
    const __m128i isLetter =
        _mm_cmplt_epi16(_mm_xor_si128(fromA, bias), _mm_set1_epi16(static_cast<short>(0x8000 + 6)));
    if (_mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)) != 0xFFFF) {
        return false;
    }
    const __m128i nibbles =
        _mm_or_si128(_mm_and_si128(isDigit, fromZero),
                     _mm_and_si128(isLetter, _mm_add_epi16(fromA, _mm_set1_epi16(10))));
    // Byte k holds digit k; pair them into bytes AA RR GG BB, first digit high.
    const auto packed =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(nibbles, nibbles)));
    const std::uint64_t pairs =
        ((packed & 0x00FF00FF00FF00FFull) << 4) | ((packed >> 8) & 0x00FF00FF00FF00FFull);
    value = static_cast<std::uint32_t>(((pairs & 0xFF) << 24) | (((pairs >> 16) & 0xFF) << 16) |
                                       (((pairs >> 32) & 0xFF) << 8) | ((pairs >> 48) & 0xFF));
    return true;
#else
    return detail::readArgbDigitsOneByOne(digits, value);
#endif
}

}  // namespace

namespace detail {

std::size_t nextMarkupUnit(const char16_t* units, std::size_t at, std::size_t size) {
    return findMarkupUnit(units, at, size);
}

bool readArgbDigitsOneByOne(const char16_t* digits, std::uint32_t& value) {
    std::uint32_t read = 0;
    unsigned invalid = 0;
    for (int k = 0; k < 8; ++k) {
        const unsigned digit = detail::digitOrInvalid(digits[k]);
        invalid |= digit >> 4;
        read = (read << 4) | (digit & 0xF);
    }
    if (invalid != 0) {
        return false;
    }
    value = read;
    return true;
}

}  // namespace detail

bool readArgbDigits(const char16_t* digits, std::uint32_t& value) {
    return readDigitsAtOnce(digits, value);
}

namespace {

using detail::fewerCharactersThan;

constexpr std::uint32_t argbValue(const Argb& colour) {
    return (std::uint32_t{colour.alpha} << 24) | (std::uint32_t{colour.rgb.red} << 16) |
           (std::uint32_t{colour.rgb.green} << 8) | colour.rgb.blue;
}

// A visitor that is done with the reading before its end: full() says so, stopAt() is told where
// the reading stopped. Nothing from there on has been visited, and no markup before it is left
// half read, so a reading of the text from there hands out the pieces a whole reading would.
template <class Visitor>
concept StoppingVisitor = requires(Visitor& visit, std::size_t at) {
    { visit.full() } -> std::same_as<bool>;
    visit.stopAt(at);
};

// The reading of forEachDrawnPiece, handing each piece to `visit` as it is read; with `part`,
// the reading of one part of a longer text, from the colour the part before left in force.
template <class Visitor>
ReadingTotals readInto(std::u16string_view text, Visitor&& visit,
                       detail::PartReading* part = nullptr) {
    using Kind = DrawnPiece::Kind;
    const auto full = [&] {
        if constexpr (StoppingVisitor<Visitor>) {
            return visit.full();
        } else {
            return false;
        }
    };
    const char16_t* const units = text.data();
    const std::size_t size = text.size();
    // The colour in force as 0xAARRGGBB, kept in locals rather than an optional<Argb> so that it
    // stays in registers between pieces.
    std::uint32_t colour = 0;
    bool coloured = false;
    std::size_t stopFrom = std::u16string_view::npos;
    if (part != nullptr) {
        coloured = part->colour.has_value();
        colour = coloured ? argbValue(*part->colour) : 0;
        stopFrom = part->stopFrom;
    }
    std::size_t codes = 0;
    std::size_t resets = 0;
    std::size_t runBegin = 0;
    std::size_t at = 0;

    const auto inForce = [&]() -> std::optional<Argb> {
        if (coloured) {
            return argbOf(colour);
        }
        return std::nullopt;
    };
    const auto endRun = [&](std::size_t end) {
        if (end > runBegin) {
            visit(DrawnPiece{Kind::Text, runBegin, end - runBegin, inForce()});
        }
    };
    const auto putBreak = [&](std::size_t length) {
        endRun(at);
        visit(DrawnPiece{Kind::Break, at, length, inForce()});
        at += length;
        runBegin = at;
    };
    const auto breakAt = [&](char16_t unit) {
        putBreak(unit == u'\r' && at + 1 < size && units[at + 1] == u'\n' ? 2 : 1);
    };

    bool barsDrawn = false;
    while (!barsDrawn) {
        if constexpr (StoppingVisitor<Visitor>) {
            if (visit.full()) {
                visit.stopAt(runBegin);
                return ReadingTotals{inForce(), codes, resets};
            }
        }
        at = findMarkupUnit(units, at, size);
        if (at >= stopFrom) {
            // Between markup, or at the end: the text from here reads on its own.
            endRun(at);
            part->colour = inForce();
            part->stoppedAt = at;
            return ReadingTotals{inForce(), codes, resets};
        }
        if (at == size) {
            break;
        }
        const char16_t unit = units[at];
        if (unit != u'|') {
            breakAt(unit);
            continue;
        }
        if (at + 1 == size) {
            endRun(at);
            runBegin = size;
            break;
        }
        switch (foldMarkupLetter(units[at + 1])) {
            case u'c':
                if (std::uint32_t read = 0;
                    size - at - 2 >= 8 && readDigitsAtOnce(units + at + 2, read)) {
                    endRun(at);
                    colour = read;
                    coloured = true;
                    ++codes;
                    at += 10;
                    runBegin = at;
                    // Gradient output: one drawn unit, a reset and the next code, over and over.
                    while (!full() && size - at >= 13 && !isMarkupUnit(units[at]) &&
                           units[at + 1] == u'|' && foldMarkupLetter(units[at + 2]) == u'r' &&
                           units[at + 3] == u'|' && foldMarkupLetter(units[at + 4]) == u'c' &&
                           readDigitsAtOnce(units + at + 5, read)) {
                        visit(DrawnPiece{Kind::Text, at, 1, argbOf(colour)});
                        colour = read;
                        ++resets;
                        ++codes;
                        at += 13;
                        runBegin = at;
                    }
                } else if (fewerCharactersThan(text, at + 2, 8)) {
                    endRun(at);
                    ++at;
                    runBegin = at;
                    barsDrawn = true;
                } else {
                    ++at;
                }
                break;
            case u'r':
                endRun(at);
                coloured = false;
                ++resets;
                at += 2;
                runBegin = at;
                break;
            case u'n':
                putBreak(2);
                break;
            default:
                ++at;
                break;
        }
    }
    // After a "|c" that lost its bar, fewer than 8 characters are left; only line breaks count.
    while (at < size) {
        const char16_t unit = units[at];
        if (unit == u'\n' || unit == u'\r') {
            breakAt(unit);
        } else {
            ++at;
        }
    }
    endRun(size);
    if (part != nullptr) {
        part->colour = inForce();
        part->stoppedAt = size;
    }
    return ReadingTotals{inForce(), codes, resets};
}

// Holds pieces for a visitor behind a PieceSink and hands them over a batch at a time.
class Batches {
public:
    explicit Batches(detail::PieceSink sink) : sink_(sink) {}
    Batches(const Batches&) = delete;
    Batches& operator=(const Batches&) = delete;
    ~Batches() = default;

    void operator()(const DrawnPiece& piece) {
        pieces_[held_++] = piece;
        if (held_ == pieces_.size()) {
            flush();
        }
    }

    void flush() {
        if (held_ > 0) {
            sink_.take(sink_.visitor, std::span<const DrawnPiece>(pieces_.data(), held_));
            held_ = 0;
        }
    }

private:
    detail::PieceSink sink_;
    std::array<DrawnPiece, 128> pieces_;
    std::size_t held_ = 0;
};

// The reading of readHtmlFontTags, handing each piece to `visit` as it is read; with `part`,
// the reading of one part of a longer text, inside the tags the parts before left open.
template <class Visitor>
ReadingTotals readHtmlInto(std::u16string_view text, Visitor&& visit,
                           detail::PartReading* part = nullptr) {
    using Kind = DrawnPiece::Kind;
    std::vector<Argb> ownOpen;
    std::vector<Argb>& open = part != nullptr ? part->open : ownOpen;
    const std::size_t stopFrom = part != nullptr ? part->stopFrom : std::u16string_view::npos;
    std::size_t codes = 0;
    std::size_t resets = 0;
    const auto colour = [&]() -> std::optional<Argb> {
        if (open.empty()) {
            return std::nullopt;
        }
        return open.back();
    };
    std::size_t runBegin = 0;
    std::size_t at = 0;
    const auto endRun = [&] {
        if (at > runBegin) {
            visit(DrawnPiece{Kind::Text, runBegin, at - runBegin, colour()});
        }
    };
    const auto skip = [&](std::size_t units) {
        at += units;
        runBegin = at;
    };
    while (at < text.size()) {
        const char16_t unit = text[at];
        if (at >= stopFrom && !isLowSurrogate(unit)) {
            // Between tags and characters: the text from here reads on its own.
            break;
        }
        if (unit == u'\r' || unit == u'\n') {
            endRun();
            const std::size_t length =
                unit == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
            visit(DrawnPiece{Kind::Break, at, length, colour()});
            skip(length);
        } else if (unit != u'<') {
            ++at;
        } else if (const auto tagColour = detail::fontOpeningAt(text, at)) {
            endRun();
            open.push_back(*tagColour);
            ++codes;
            skip(detail::kFontOpeningUnits);
        } else if (detail::holdsAt(text, at, detail::kFontClosing)) {
            endRun();
            if (!open.empty()) {
                open.pop_back();
            }
            ++resets;
            skip(detail::kFontClosing.size());
        } else {
            ++at;
        }
    }
    endRun();
    if (part != nullptr) {
        part->stoppedAt = at;
    }
    return ReadingTotals{colour(), codes, resets};
}

std::optional<Rgb> drawnColour(const std::optional<Argb>& colour) {
    if (!colour) {
        return std::nullopt;
    }
    return colour->rgb;
}

// Code units of the first `characters` characters of the slice, never splitting a pair.
std::size_t unitsOfCharacters(std::u16string_view slice, std::size_t characters) {
    std::size_t at = 0;
    for (; characters > 0 && at < slice.size(); --characters) {
        at += characterUnits(slice, at);
    }
    return at;
}

// The code units outside the drawn pieces are colour codes, resets, font tags, line breaks and
// bars left out: ASCII, CR and LF, each one character and one UTF-8 byte. So the whole text's
// characters and bytes are those of the drawn pieces plus one for each unit between them.
struct DrawnSize {
    std::size_t characters;
    std::size_t bytes;
};

DrawnSize drawnSizeOf(std::u16string_view slice) {
    if (slice.size() == 1) {
        const char16_t unit = slice[0];
        return {1, 1u + (unit >= 0x80) + (unit >= 0x800)};
    }
    return {static_cast<std::size_t>(characterCount(slice)), utf8Bytes(slice)};
}

// The drawn units, characters and UTF-8 bytes of the pieces it is handed.
struct DrawnCount {
    std::u16string_view text;
    std::size_t units = 0;
    std::size_t characters = 0;
    std::size_t bytes = 0;

    void operator()(const DrawnPiece& piece) {
        if (piece.kind == DrawnPiece::Kind::Text) {
            add(drawnSizeOf(text.substr(piece.begin, piece.length)), piece.length);
        }
    }

    void add(DrawnSize size, std::size_t length) {
        units += length;
        characters += size.characters;
        bytes += size.bytes;
    }
};

// Builds a DrawnText from the pieces of a reading as they are read, keeping none of them. At the
// limits it is full: a reading that stops there leaves the rest of the text to a count alone, so
// a long text costs its reading and no more.
class DrawnTextGatherer {
public:
    DrawnTextGatherer(std::u16string_view text, DrawnTextLimits limits, MarkupKind kind)
        : text_(text), limits_(limits), count_{text} {
        drawn_.kind = kind;
        drawn_.lines.emplace_back();
    }

    bool full() const { return !keeping_; }
    void stopAt(std::size_t at) { stoppedAt_ = at; }
    // Where a reading that stopped left off.
    std::optional<std::size_t> stoppedAt() const { return stoppedAt_; }
    // The count of the text from where the reading stopped.
    void addRest(const DrawnCount& rest) { count_.add({rest.characters, rest.bytes}, rest.units); }

    void operator()(const DrawnPiece& piece) {
        if (piece.kind == DrawnPiece::Kind::Break) {
            if (keeping_ && drawn_.lines.size() == limits_.lines) {
                keeping_ = false;
                drawn_.keptUpTo = piece.begin;
            } else if (keeping_) {
                drawn_.lines.emplace_back();
            }
            drawn_.cut = drawn_.cut || !keeping_;
            return;
        }
        const std::u16string_view slice = text_.substr(piece.begin, piece.length);
        const DrawnSize size = drawnSizeOf(slice);
        count_.add(size, piece.length);
        if (!keeping_) {
            drawn_.cut = true;
            return;
        }
        const std::size_t room = limits_.characters - drawn_.shownCharacters;
        const std::size_t kept = size.characters < room ? size.characters : room;
        const std::size_t keptUnits = unitsOfCharacters(slice, kept);
        if (kept > 0) {
            drawn_.lines.back().push_back({piece.begin, keptUnits, drawnColour(piece.colour)});
            drawn_.shownCharacters += kept;
        }
        if (kept < size.characters) {
            drawn_.cut = true;
            keeping_ = false;
            drawn_.keptUpTo = piece.begin + keptUnits;
        }
    }

    DrawnText finish() && {
        const std::size_t unitsBetween = text_.size() - count_.units;
        drawn_.drawnCharacters = count_.characters;
        drawn_.textCharacters = count_.characters + unitsBetween;
        drawn_.textBytes = count_.bytes + unitsBetween;
        if (keeping_) {
            drawn_.keptUpTo = text_.size();
        }
        return std::move(drawn_);
    }

private:
    std::u16string_view text_;
    DrawnTextLimits limits_;
    DrawnText drawn_;
    bool keeping_ = true;
    DrawnCount count_;
    std::optional<std::size_t> stoppedAt_;
};

}  // namespace

ReadingTotals detail::readPieces(std::u16string_view text, PieceSink sink) {
    Batches batches(sink);
    const ReadingTotals totals = readInto(text, batches);
    batches.flush();
    return totals;
}

GameReading readGameMarkup(std::u16string_view text) {
    GameReading reading;
    readGameMarkup(text, reading);
    return reading;
}

void readGameMarkup(std::u16string_view text, GameReading& reading) {
    reading.pieces.clear();
    // Gradient output takes 13 units a piece; room for that saves the vector's regrowth.
    reading.pieces.reserve(text.size() / 12 + 16);
    static_cast<ReadingTotals&>(reading) =
        readInto(text, [&](const DrawnPiece& piece) { reading.pieces.push_back(piece); });
}

ReadingTotals detail::readHtmlPieces(std::u16string_view text, PieceSink sink) {
    Batches batches(sink);
    const ReadingTotals totals = readHtmlInto(text, batches);
    batches.flush();
    return totals;
}

ReadingTotals detail::readPiecesPart(std::u16string_view text, PartReading& part, PieceSink sink) {
    Batches batches(sink);
    const ReadingTotals totals = readInto(text, batches, &part);
    batches.flush();
    return totals;
}

ReadingTotals detail::readHtmlPiecesPart(std::u16string_view text, PartReading& part,
                                         PieceSink sink) {
    Batches batches(sink);
    const ReadingTotals totals = readHtmlInto(text, batches, &part);
    batches.flush();
    return totals;
}

GameReading readHtmlFontTags(std::u16string_view text) {
    GameReading reading;
    static_cast<ReadingTotals&>(reading) =
        readHtmlInto(text, [&](const DrawnPiece& piece) { reading.pieces.push_back(piece); });
    return reading;
}

MarkupKind markupKindOf(std::u16string_view text) {
    const auto ignore = [](const DrawnPiece&) {};
    if (readInto(text, ignore).codes == 0 && readHtmlInto(text, ignore).codes > 0) {
        return MarkupKind::Html;
    }
    return MarkupKind::Game;
}

DrawnText readDrawnText(std::u16string_view text, DrawnTextLimits limits, MarkupKind kind) {
    if (kind == MarkupKind::Html) {
        DrawnTextGatherer html(text, limits, MarkupKind::Html);
        readHtmlInto(text, html);
        return std::move(html).finish();
    }
    DrawnTextGatherer game(text, limits, MarkupKind::Game);
    readInto(text, game);
    if (const auto stopped = game.stoppedAt()) {
        DrawnCount rest{text.substr(*stopped)};
        readInto(rest.text, rest);
        game.addRest(rest);
    }
    return std::move(game).finish();
}

DrawnText readDrawnText(std::u16string_view text, DrawnTextLimits limits) {
    DrawnTextGatherer game(text, limits, MarkupKind::Game);
    std::size_t codes = readInto(text, game).codes;
    if (const auto stopped = game.stoppedAt()) {
        DrawnCount rest{text.substr(*stopped)};
        codes += readInto(rest.text, rest).codes;
        game.addRest(rest);
    }
    if (codes == 0) {
        DrawnTextGatherer html(text, limits, MarkupKind::Html);
        if (readHtmlInto(text, html).codes > 0) {
            return std::move(html).finish();
        }
    }
    return std::move(game).finish();
}

}  // namespace markup
