// The CSS colour names that a colour argument may use: a small table of the common ones with
// their CSS values, looked up without regard to case.
#pragma once

#include <optional>
#include <string_view>

#include "markup/Colour.h"

namespace cli {

std::optional<markup::Rgb> cssColour(std::string_view name);

}  // namespace cli
