// Compact game markup: the shortest colour codes that draw a text exactly as given, one code per
// run of the same drawn colour instead of one per character, for texts that must fit the game's
// byte limits.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "markup/Colour.h"

namespace markup {

// Drawn text in one colour; nullopt is the default colour.
struct ColouredSpan {
    std::u16string_view text;
    std::optional<Argb> colour;
};

// Markup that draws the spans' text in their colours and ends in the default colour. Whitespace
// (space, tab, CR, LF) takes no code; a CR LF is one line break even across two spans. With
// mergeTolerance > 0, neighbouring colours whose every channel differs from the run's first by
// at most that much are drawn as one run.
std::u16string writeCompact(std::span<const ColouredSpan> spans, int mergeTolerance = 0);

// Reads `gameText` as the game draws it and writes it compact: the same characters in the same
// colours, every line break as written, and the same colour in force at the end. Text that is
// already compact comes back as it is, codes written with upper-case digits.
std::u16string compactMarkup(std::u16string_view gameText, int mergeTolerance = 0);

}  // namespace markup
