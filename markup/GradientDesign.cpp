/*
 * Turns a gradient design into coloured markup, and into the command-line arguments that ask for
 * the same gradient. designMarkup converts the design once with gradientOf, then has the whole
 * text or each line planned and written. Both routes decide with evenlySpread whether positions
 * are needed and round them with positionWritten, so the two must keep sharing these helpers or
 * their colours could differ. The names of the colour spaces are also kept here, for writing and
 * for reading.
 */
#include "markup/GradientDesign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "markup/CodeShape.h"
#include "markup/Writers.h"

namespace markup {

namespace {

// True when stop k of m sits at exactly k / (m - 1), as 0, 0.5, 1 do for three stops. The
// comparison is exact on purpose of the unrounded value: four stops with the second at 0.333 are
// not even, since 1/3 is a different double.
bool evenlySpread(const std::vector<DesignStop>& stops) {
    if (stops.size() < 2) {
        return true;
    }
    const auto segments = static_cast<double>(stops.size() - 1);
    for (std::size_t k = 0; k < stops.size(); ++k) {
        if (stops[k].position != static_cast<double>(k) / segments) {
            return false;
        }
    }
    return true;
}

// The compact form takes precedence; skipSpace reaches only the classic writer.
std::u16string gradientMarkup(const GradientDesign& design, const Gradient& gradient,
                              std::u16string_view text) {
    const ColourPlan plan = gradientPlan(gradient, text);
    return design.compact ? writeCompact(plan)
                          : writeClassic(plan, {.skipWhitespace = design.skipSpace});
}

// Seven bytes hold the '#' and six digits with no room for a NUL, so the string is built with an
// explicit extent.
std::string hexColour(Rgb colour) {
    char digits[7] = {'#'};
    return std::string(digits, putRgbDigits(digits + 1, colour));
}

// The shortest decimal that reads back as the same double.
std::string decimal(double value) {
    char digits[32];
    // 0.125 is tried as 0.1, then with two digits, and stops at 0.125. Seventeen significant
    // digits identify any finite double, so the last round always matches one.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, value);
        if (std::strtod(digits, nullptr) == value) {
            break;
        }
    }
    return digits;
}

}  // namespace

// Keeps three decimals: 1/3 becomes 333 / 1000 = 0.333. Rounding never swaps two positions, though
// close ones may become equal.
double positionWritten(double position) {
    return std::round(position * 1000) / 1000;
}

std::string positionText(double position) {
    return decimal(positionWritten(position));
}

std::string_view spaceName(ColourSpace space) {
    switch (space) {
        case ColourSpace::Oklab:
            return "oklab";
        case ColourSpace::Hsv:
            return "hsv";
        case ColourSpace::Oklch:
            return "oklch";
        case ColourSpace::Lab:
            return "lab";
        case ColourSpace::Lch:
            return "lch";
        case ColourSpace::Hsl:
            return "hsl";
        // Rgb leaves the switch to share the final return, which also gives every path a result.
        case ColourSpace::Rgb:
            break;
    }
    return "rgb";
}

// Matches exactly, case included. A new colour space needs an entry in this list as well as a case
// in spaceName, or its name could be written but not read back.
std::optional<ColourSpace> spaceNamed(std::string_view name) {
    for (const ColourSpace space :
         {ColourSpace::Rgb, ColourSpace::Oklab, ColourSpace::Hsv, ColourSpace::Oklch,
          ColourSpace::Lab, ColourSpace::Lch, ColourSpace::Hsl}) {
        if (spaceName(space) == name) {
            return space;
        }
    }
    return std::nullopt;
}

Gradient gradientOf(const GradientDesign& design) {
    Gradient gradient;
    for (const DesignStop& stop : design.stops) {
        gradient.stops.push_back(stop.colour);
    }
    // Positions stay empty for even stops, which makes gradientPlan place characters by
    // whole-number arithmetic. Otherwise every stop gets one, as the plan demands equally many
    // positions and colours.
    if (!evenlySpread(design.stops)) {
        for (const DesignStop& stop : design.stops) {
            gradient.positions.push_back(positionWritten(stop.position));
        }
    }
    gradient.space = design.space;
    gradient.hue = design.hue;
    gradient.steps.count = design.steps;
    gradient.toEnd = design.toEnd;
    gradient.alpha = design.alpha;
    return gradient;
}

// With perLine the gradient starts afresh on each line; otherwise it runs once over the whole
// text, line breaks included.
std::u16string designMarkup(const GradientDesign& design, std::u16string_view text) {
    const Gradient gradient = gradientOf(design);
    if (!design.perLine) {
        return gradientMarkup(design, gradient, text);
    }
    std::u16string markup;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        const std::u16string_view line =
            text.substr(start, end == std::u16string_view::npos ? end : end - start);
        // Empty lines are not planned: a design of one stop would yield a colour code even for no
        // text.
        if (!line.empty()) {
            markup += gradientMarkup(design, gradient, line);
        }
        if (end == std::u16string_view::npos) {
            return markup;
        }
        // Breaks are copied as written, outside any gradient. In "ab\r\ncd" the break at 2 takes
        // two units and the next line starts at 4; a lone CR or LF takes one.
        const std::size_t breakUnits = text.substr(end, 2) == u"\r\n" ? 2 : 1;
        markup += text.substr(end, breakUnits);
        start = end + breakUnits;
    }
}

std::vector<std::string> commandLineArguments(const GradientDesign& design,
                                              std::string_view utf8Text) {
    std::vector<std::string> arguments;
    const bool positioned = !evenlySpread(design.stops);
    for (const DesignStop& stop : design.stops) {
        arguments.push_back("-c");
        std::string colour = hexColour(stop.colour);
        if (positioned) {
            colour += '@';
            colour += positionText(stop.position);
        }
        arguments.push_back(std::move(colour));
    }
    if (design.space != ColourSpace::Rgb) {
        arguments.push_back("--space");
        arguments.emplace_back(spaceName(design.space));
    }
    // The direction is passed only for a space that has a hue, and only when it is not the shorter
    // way. Options at their defaults are left out throughout.
    if (hasHue(design.space) && design.hue == HueDirection::Longer) {
        arguments.push_back("--hue");
        arguments.push_back("longer");
    }
    if (design.steps != 0) {
        arguments.push_back("--steps");
        arguments.push_back(std::to_string(design.steps));
    }
    if (design.alpha != 0xFF) {
        arguments.push_back("--alpha");
        arguments.push_back(std::to_string(design.alpha));
    }
    // With steps the last band carries the last stop anyway, and the program refuses both.
    if (design.toEnd && design.steps == 0) {
        arguments.push_back("--to-end");
    }
    if (design.skipSpace) {
        arguments.push_back("--skip-space");
    }
    if (design.compact) {
        arguments.push_back("--compact");
    }
    if (design.perLine) {
        arguments.push_back("--per-line");
    }
    // Whatever the text starts with, it is read as the text and not as an option.
    arguments.push_back("--");
    arguments.emplace_back(utf8Text);
    return arguments;
}

}  // namespace markup
