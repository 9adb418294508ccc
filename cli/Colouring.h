// The step from options to markup: which colours the text gets and in which form the result is
// written, and whether it fits a byte budget. The colour plans and writers live in markup/.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Options.h"
#include "markup/Colour.h"

namespace cli {

enum class Form { Classic, Compact, Html };

struct ColouringRequest {
    std::vector<markup::Argb> stops;
    std::optional<std::string> preset;
    Space space = Space::Rgb;
    Form form = Form::Classic;
    bool skipSpace = false;
    bool toEnd = false;
    std::optional<std::size_t> maxBytes;
    bool fit = false;
};

// Why the request cannot be built at all (an unknown preset, no colour), checked once before
// any input is read; nullopt when it can.
std::optional<std::string> requestProblem(const ColouringRequest& request);

struct Colouring {
    std::u16string markup;
    // False when the result is over request.maxBytes and --fit found no form that fits.
    bool fits = true;
};

// Expects requestProblem(request) to be nullopt.
Colouring colourText(const ColouringRequest& request, std::u16string_view text);

}  // namespace cli
