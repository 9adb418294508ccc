// A gradient as a designer holds it: its stops with their positions, the colour space, the alpha
// and the ways of writing it (the options of tintwright-cli of the same names), the markup it
// writes for a text, and the tintwright-cli command that writes the same markup.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Colour.h"
#include "markup/ColourPlan.h"
#include "markup/ColourSpaces.h"

namespace markup {

struct DesignStop {
    double position = 0;
    Rgb colour;
    bool operator==(const DesignStop&) const = default;
};

struct GradientDesign {
    // In order of position, 1 to kMaxStops of them.
    std::vector<DesignStop> stops;
    ColourSpace space = ColourSpace::Rgb;
    std::uint8_t alpha = 0xFF;
    // The last character on the last colour (--to-end).
    bool toEnd = false;
    // No code on whitespace (--skip-space); the compact form never codes it anyway.
    bool skipSpace = false;
    bool compact = false;
    // Each line of the text its own gradient, the line breaks between them (--per-line).
    bool perLine = false;
    // Which way round the hue turns, in a space that has one (--hue).
    HueDirection hue = HueDirection::Shorter;
    // 0, or the number of hard steps, at least 2 (--steps).
    std::int64_t steps = 0;
};

// Positions count in thousandths: a stop dragged or typed anywhere is written, drawn and copied
// at the nearest one, so that the command line and the design file give what Build gives.
double positionWritten(double position);
// The shortest decimal of positionWritten, at most three decimals ("0.501", "1").
std::string positionText(double position);

// The name tintwright-cli gives a colour space (--space), and the space of a name.
std::string_view spaceName(ColourSpace space);
std::optional<ColourSpace> spaceNamed(std::string_view name);

// Stops spread evenly over 0 to 1 are given without positions, so that two of them step exactly
// as the window's gradient does.
Gradient gradientOf(const GradientDesign& design);

// The markup of the design for `text`. A text of several lines with perLine set is split at
// each CR LF, LF or CR; an empty line stays empty.
std::u16string designMarkup(const GradientDesign& design, std::u16string_view text);

// The arguments, after the program's name, that make tintwright-cli write designMarkup for the
// text given in UTF-8; without perLine the program ends its output with a line break.
std::vector<std::string> commandLineArguments(const GradientDesign& design,
                                              std::string_view utf8Text);

}  // namespace markup
