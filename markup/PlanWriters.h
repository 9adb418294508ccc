// The writers of a colour plan, one per output form:
//   classic: one game code "|cAARRGGBB" + text + "|r" for each code of the plan;
//   HTML:    one font tag "<font color='#RRGGBB'>" + text + "</font>" for each code, no alpha;
//   compact: the fewest game codes that draw the same colours (see CompactWriter.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "markup/ColourPlan.h"

namespace markup {

// Whitespace (space, tab, CR, LF) takes no colour in the game, so a code whose text is nothing
// but whitespace may be left out and its text written bare.
struct WriteOptions {
    bool skipWhitespace = false;
};

enum class CodeForm { Classic, Html };

// A code with an index outside 0..256 is left out, its text with it; the classic form writes
// nothing at all for a plan whose alpha index lies outside 0..256.
std::u16string writeClassic(const ColourPlan& plan, WriteOptions options = {});
std::u16string writeHtml(const ColourPlan& plan, WriteOptions options = {});

// The same, appended to `output`, for a plan that comes in pieces (see WindowPlan.h).
void appendCodes(std::u16string& output, CodeForm form, const ColourPlan& plan,
                 WriteOptions options = {});

// The longest output of `codes` codes holding `textUnits` code units of text between them, so a
// caller can reserve once for all the pieces of a plan. Throws std::length_error when that does
// not fit a size_t.
std::size_t longestCodes(CodeForm form, std::size_t codes, std::size_t textUnits);

// The bytes of one code of `form` before its text (the opening, the alpha pair of a game code and
// the colour pairs) and after it, for a writer that puts UTF-8 text between them: the markup is
// ASCII. Throws std::out_of_range for an index outside 0..256.
std::string codeHeadBytes(CodeForm form, std::int16_t alpha, const PairColour& colour);
std::string codeClosingBytes(CodeForm form);

// Expects the indices 1..256 that the gradient plans make (a byte each); leaves whitespace
// without a code and merges neighbouring colours whose every channel differs from the run's
// first by at most mergeTolerance.
std::u16string writeCompact(const ColourPlan& plan, int mergeTolerance = 0);

}  // namespace markup
