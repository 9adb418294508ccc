// The step from options to markup: the gradient the options describe (colours or a preset, the
// colour space and the way its hue turns, the steps, --to-end, the alpha), the form it is written
// in, and the byte budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Options.h"
#include "markup/Colour.h"
#include "markup/ColourPlan.h"
#include "markup/ColourSpaces.h"
#include "markup/Steps.h"

namespace cli {

enum class Form { Classic, Compact, Html };

struct ColouringRequest {
    std::vector<markup::Argb> stops;
    // Empty, or one position (0 to 1) per stop.
    std::vector<double> positions;
    std::optional<std::string> preset;
    // The alpha of a preset's codes (--alpha); colours carry their own.
    std::uint8_t presetAlpha = 0xFF;
    markup::ColourSpace space = markup::ColourSpace::Rgb;
    markup::HueDirection hue = markup::HueDirection::Shorter;
    markup::Steps steps;
    Form form = Form::Classic;
    // Compact: neighbouring colours whose every channel differs by at most this much are
    // written as one run (--fit sets it; 256 merges every colour into the first).
    int mergeTolerance = 0;
    bool skipSpace = false;
    bool toEnd = false;
    std::optional<std::size_t> maxBytes;
    bool fit = false;
};

// The gradient of the request, or why there is none (no colour, an unknown preset, colours
// that disagree on their alpha, too many stops, positions out of order), checked once before any
// input is read.
struct GradientOrProblem {
    std::optional<markup::Gradient> gradient;
    std::string problem;
};
GradientOrProblem gradientFor(const ColouringRequest& request);

struct Colouring {
    std::u16string markup;
    // Why the result is over request.maxBytes when --fit was not given or found no form that
    // fits; empty when it is within the budget.
    std::string overBudget;
    // With --fit, the form that fitted and the bytes it saved when that is not the form asked
    // for ("compact: 140 → 90 bytes"); empty otherwise.
    std::string fitted;
};

// The plan written in the request's form (with its whitespace option); no budget.
std::u16string writePlan(const ColouringRequest& request, const markup::ColourPlan& plan);

Colouring colourText(const ColouringRequest& request, const markup::Gradient& gradient,
                     std::u16string_view text);

}  // namespace cli
