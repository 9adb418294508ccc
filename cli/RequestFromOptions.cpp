/*
 * Turns parsed options into a colouring request and refuses combinations that cannot work. The
 * colours are read first, one argument at a time, into a list of stops and a list of positions,
 * which must then agree in length. The other settings follow, and a build makes its gradient last,
 * from the filled request. A failure is reported where it is found and comes back as an empty
 * optional.
 */
#include "cli/RequestFromOptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "cli/ArgumentQuote.h"
#include "cli/DecimalArgument.h"
#include "cli/ProgramMessages.h"
#include "markup/ColourNames.h"

namespace cli {

namespace {

// A colour argument with an optional position after "@", as in "gold@0.25".
bool addStop(const std::string& argument, std::uint8_t alpha, ColouringRequest& request,
             std::FILE* errors) {
    // Without an "@", find gives npos and substr(0, npos) takes the whole argument as the name.
    const std::size_t at = argument.find('@');
    const std::string name = argument.substr(0, at);
    const auto colour = markup::readColour(name, alpha);
    if (!colour) {
        report(errors, "unknown colour " + quotedArgument(name) +
                           ": use #RRGGBB, RRGGBB, AARRGGBB, a CSS colour name or player:NAME");
        return false;
    }
    request.stops.push_back(*colour);
    if (at == std::string::npos) {
        return true;
    }
    const auto position = readUnitFraction(std::string_view(argument).substr(at + 1));
    if (!position) {
        report(errors, "the position in " + quotedArgument(argument) +
                           " is not a number from 0 to 1 in decimal digits (0, 0.25, 1)");
        return false;
    }
    // Stored only when given, so a colour without a position leaves this list shorter than the
    // stops.
    request.positions.push_back(*position);
    return true;
}

}  // namespace

std::optional<ProgramRequest> requestFor(const Options& options, std::FILE* errors) {
    ProgramRequest request;
    ColouringRequest& colouring = request.colouring;
    for (const std::string& argument : options.colours) {
        if (!addStop(argument, options.alpha, colouring, errors)) {
            return std::nullopt;
        }
    }
    // A position does not record its stop, so a partial list could not be matched up: "red@0",
    // "gold", "blue@1" makes three stops but two positions and is refused.
    if (!colouring.positions.empty() && colouring.positions.size() != colouring.stops.size()) {
        report(errors, "give a position to every colour or to none");
        return std::nullopt;
    }
    colouring.preset = options.preset;
    colouring.presetAlpha = options.alpha;
    colouring.space = options.space;
    if (options.hue == markup::HueDirection::Longer && !markup::hasHue(options.space)) {
        report(errors, "--hue longer needs a colour space with a hue: oklch, lch, hsl or hsv");
        return std::nullopt;
    }
    colouring.hue = options.hue;
    colouring.steps = options.steps;
    // HTML wins when compact is set as well.
    colouring.form = options.html ? Form::Html : options.compact ? Form::Compact : Form::Classic;
    colouring.skipSpace = options.skipSpace;
    colouring.toEnd = options.toEnd;
    colouring.maxBytes = options.maxBytes;
    colouring.fit = options.fit;
    if (options.action == Action::Build) {
        // Needs every field above to be set, since the gradient is made from the request as it
        // stands here.
        GradientOrProblem gradient = gradientFor(colouring);
        if (!gradient.gradient) {
            report(errors, gradient.problem);
            return std::nullopt;
        }
        request.gradient = std::move(gradient.gradient);
    }
    return request;
}

}  // namespace cli
