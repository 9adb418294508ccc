// The request the options make before any input is read: the colours, their positions and the
// gradient of a build, the form and the byte budget. A request the options cannot make is told on
// the error stream.
#pragma once

#include <cstdio>
#include <optional>

#include "cli/Colouring.h"
#include "cli/Options.h"

namespace cli {

struct ProgramRequest {
    ColouringRequest colouring;
    // The gradient of a build; none for --strip and --decode.
    std::optional<markup::Gradient> gradient;
};

// Nullopt after a message on `errors` for an unknown colour, a bad position, positions given to
// some colours only, --hue longer in a space without a hue, or a build with no gradient.
std::optional<ProgramRequest> requestFor(const Options& options, std::FILE* errors);

}  // namespace cli
