// The writers of a colour plan, one per output form:
//   classic: one game code "|cAARRGGBB" + text + "|r" for each code of the plan;
//   HTML:    one font tag "<font color='#RRGGBB'>" + text + "</font>" for each code, no alpha;
//   compact: the shortest game markup that draws the same colours, one code per run of a colour
//            instead of one per character, for texts that must fit the game's byte limits;
// and the same writing of drawn text without colour: a text's markup stripped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "markup/Colour.h"
#include "markup/ColourPlan.h"

namespace markup {

// Whitespace (space, tab, CR, LF) shows no colour in the game, so it needs no code: the classic
// form may leave out a code whose text is nothing else, and the compact form never gives it one.
// For UTF-16 code units and UTF-8 bytes alike.
template <class Unit>
constexpr bool takesNoCode(Unit unit) {
    return unit == Unit{' '} || unit == Unit{'\t'} || unit == Unit{'\r'} || unit == Unit{'\n'};
}

struct WriteOptions {
    // Write a code whose text is nothing but whitespace as that text alone.
    bool skipWhitespace = false;
};

enum class CodeForm { Classic, Html };

// A code with an index outside 0..256 is left out, its text with it; the classic form writes
// nothing at all for a plan whose alpha index lies outside 0..256.
std::u16string writeClassic(const ColourPlan& plan, WriteOptions options = {});
std::u16string writeHtml(const ColourPlan& plan, WriteOptions options = {});

// The same, appended to `output`, for a plan that comes in pieces.
void appendCodes(std::u16string& output, CodeForm form, const ColourPlan& plan,
                 WriteOptions options = {});

// A plan in runs written in one form, exactly as the codes one by one are written: the length of
// the result in code units, and the result written into storage of that length. Throws
// std::length_error when the length does not fit a size_t. For a caller that holds the result in
// storage of its own, written once and never filled before.
std::size_t writtenLength(CodeForm form, const RunPlan& plan);
void writeRuns(CodeForm form, const RunPlan& plan, std::span<char16_t> storage);

// The longest output of `codes` codes holding `textUnits` code units of text between them, so a
// caller can reserve once for all the pieces of a plan. Throws std::length_error when that does
// not fit a size_t.
std::size_t longestCodes(CodeForm form, std::size_t codes, std::size_t textUnits);

// The bytes of one code of `form` before its text (the opening, the alpha pair of a game code and
// the colour pairs) and after it, for a writer that puts UTF-8 text between them: the markup is
// ASCII. Throws std::out_of_range for an index outside 0..256.
std::string codeHeadBytes(CodeForm form, std::int16_t alpha, const PairColour& colour);
std::string codeClosingBytes(CodeForm form);

// Draws what writeClassic of the same plan draws, read as the game reads it: a CR and a LF of two
// codes stay two line breaks, and the markup in a code around more than one character is read.
// Expects the indices 1..256 that the gradient plans make (a byte each); leaves whitespace
// without a code and merges neighbouring colours whose every channel differs from the run's
// first by at most mergeTolerance. Nothing for a plan whose alpha index lies outside 0..256.
std::u16string writeCompact(const ColourPlan& plan, int mergeTolerance = 0);

// Drawn text in one colour; nullopt is the default colour.
struct ColouredSpan {
    std::u16string_view text;
    std::optional<Argb> colour;
};

// Markup that draws the spans' text in their colours and ends in the default colour. Whitespace
// takes no code; a CR LF is one line break even across two spans. With mergeTolerance > 0,
// neighbouring colours whose every channel differs from the run's first by at most that much are
// drawn as one run.
std::u16string writeCompact(std::span<const ColouredSpan> spans, int mergeTolerance = 0);

// Reads `gameText` as the game draws it and writes it compact: the same characters in the same
// colours, every line break as written, and the same colour in force at the end. Text that is
// already compact comes back as it is, codes written with upper-case digits.
std::u16string compactMarkup(std::u16string_view gameText, int mergeTolerance = 0);

// compactMarkup (or writeCompact) a piece at a time, for a caller that writes the compact form as
// it comes instead of holding the text whole: what next() returns for each piece, joined and
// followed by what finish() returns, is compactMarkup of the pieces joined, when each piece ends
// where compactPieceEnd allows. Carries the colour the reading leaves in force and what the writer
// holds open: the run in force, the blanks waiting for the next run's code, a drawn bar, and a
// drawn "c" whose separator is not yet known.
class CompactPieces {
public:
    explicit CompactPieces(int mergeTolerance = 0);
    ~CompactPieces();
    CompactPieces(const CompactPieces&) = delete;
    CompactPieces& operator=(const CompactPieces&) = delete;

    // Reads the next piece of a game text; returns as much of the compact form as the text so
    // far settles.
    std::u16string next(std::u16string_view piece);

    // The same for the codes of a plan with a code per character, as a gradient of two or more
    // stops is planned a piece at a time: the pieces joined and finished give writeCompact of
    // the whole plan, wherever the plan is cut. One object takes pieces of one kind only.
    std::u16string next(const ColourPlan& piece);

    // The rest of the compact form, once the last piece is read.
    std::u16string finish();

    // The same, handing the compact form to `put` as it is settled, in slices where a long
    // stretch of blanks waited for a code, instead of returning it whole.
    using Put = std::function<void(std::u16string_view)>;
    void next(std::u16string_view piece, const Put& put);
    void next(const ColourPlan& piece, const Put& put);
    void finish(const Put& put);

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
    std::optional<Argb> drawnColour_;
};

// Where the first piece of `gameText` for CompactPieces ends, once it holds `atLeast` units: at
// the first place where a piece may end. A piece may end before any character but the LF of a
// CR LF (or the second unit of a surrogate pair) with no bar among the 9 characters before it:
// then no code, reset or "|n" stands across the cut, and a "|c" before it has the 8 characters
// that tell whether it is a code. The whole text when there is no such place.
inline constexpr std::size_t kCompactPieceUnits = std::size_t{1} << 16;
std::size_t compactPieceEnd(std::u16string_view gameText, std::size_t atLeast = kCompactPieceUnits);

// The rule of compactPieceEnd at one place, for UTF-16 units and UTF-8 bytes alike: whether a
// piece may end before the character that starts at `at` (0 < at < text.size()): not between the
// CR and the LF of a CR LF, and no bar among the 9 characters before it.
template <class Unit>
constexpr bool compactPieceMayEnd(std::basic_string_view<Unit> text, std::size_t at) {
    if (text[at - 1] == Unit{'\r'} && text[at] == Unit{'\n'}) {
        return false;
    }
    // Back one character: over a surrogate pair, or over a UTF-8 sequence's continuation bytes.
    const auto startBefore = [&](std::size_t end) {
        std::size_t start = end - 1;
        if constexpr (sizeof(Unit) == 1) {
            while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
                --start;
            }
        } else {
            const auto unit = static_cast<char16_t>(text[start]);
            if (start > 0 && unit >= 0xDC00 && unit <= 0xDFFF &&
                static_cast<char16_t>(text[start - 1]) >= 0xD800 &&
                static_cast<char16_t>(text[start - 1]) <= 0xDBFF) {
                --start;
            }
        }
        return start;
    };
    constexpr int kSettling = 9;
    for (int characters = 0; characters < kSettling && at > 0; ++characters) {
        at = startBefore(at);
        if (text[at] == Unit{'|'}) {
            return false;
        }
    }
    return true;
}

// The UTF-8 bytes of compactMarkup(gameText, mergeTolerance), counted a piece of at least
// `pieceUnits` units at a time without holding the result; the count stops once it is over
// `stopAbove` and returns what it has, more than stopAbove.
std::size_t compactMarkupBytes(std::u16string_view gameText, int mergeTolerance = 0,
                               std::size_t stopAbove = static_cast<std::size_t>(-1),
                               std::size_t pieceUnits = kCompactPieceUnits);

// compactMarkup(gameText, mergeTolerance) when it takes at most `maxBytes` bytes of UTF-8,
// written a piece at a time and given up as soon as it is over, so that it never holds more than
// about the budget; nullopt when it is over.
std::optional<std::u16string> compactMarkupWithin(std::u16string_view gameText, int mergeTolerance,
                                                  std::size_t maxBytes,
                                                  std::size_t pieceUnits = kCompactPieceUnits);

// The drawn text of `gameText` without its colours: every colour code and reset taken out, "|n"
// written as CR LF (what the boxes write for Enter), every other line break kept as written. It
// reads as the same characters and line breaks: where a drawn bar would begin markup of its own
// or go undrawn, or a lone CR would join the LF after it, a reset that draws nothing stands
// between them, as in the compact form.
std::u16string stripMarkup(std::u16string_view gameText);

// stripMarkup in pieces, for a caller that writes the stripped text as it comes instead of
// holding it whole: calls visit with the stripped text of `gameText` a piece at a time, the
// pieces joined exactly stripMarkup(gameText). The text is read once, start to end, and what is
// settled is handed on after about every kStripPieceUnits units read, wherever they end: what is
// held back is only what may yet change (a drawn "c" after a bar until 8 characters follow it).
inline constexpr std::size_t kStripPieceUnits = std::size_t{1} << 16;
void forEachStrippedPiece(std::u16string_view gameText,
                          const std::function<void(std::u16string_view)>& visit);

}  // namespace markup
