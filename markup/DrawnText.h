// A text as the game draws it, ready to show: lines of runs, each run a slice of the text with
// the colour it is drawn in, read as game markup or, for the window's HTML build, as font tags.
// A long text is kept only up to a number of characters and lines, and says so.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "markup/Colour.h"

namespace markup {

enum class MarkupKind { Game, Html };

struct DrawnRun {
    // Code units of the source text.
    std::size_t begin;
    std::size_t length;
    // nullopt is the default colour.
    std::optional<Rgb> colour;
    bool operator==(const DrawnRun&) const = default;
};

using DrawnLine = std::vector<DrawnRun>;

struct DrawnTextLimits {
    std::size_t characters;
    // At least 1.
    std::size_t lines;
};

struct DrawnText {
    MarkupKind kind = MarkupKind::Game;
    // Never empty: a text with no break is one line, and an empty text one empty line.
    std::vector<DrawnLine> lines;
    // Drawn characters (a surrogate pair is one, a line break none) in the runs and in the text.
    std::size_t shownCharacters = 0;
    std::size_t drawnCharacters = 0;
    // True when characters or lines of the text were left out.
    bool cut = false;
};

// HTML font tags when the text has no game colour code and at least one font tag; game markup
// otherwise.
MarkupKind markupKindOf(std::u16string_view text);

DrawnText readDrawnText(std::u16string_view text, DrawnTextLimits limits);

}  // namespace markup
