// Reading the colour that a -c/--color argument names: "#RRGGBB", "RRGGBB", "AARRGGBB" (also with
// a leading "#"), hex digits in either case, or a CSS colour name. A colour without its own alpha
// takes the alpha given by --alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "markup/Colour.h"

namespace cli {

std::optional<markup::Argb> readColourArgument(std::string_view argument, std::uint8_t alpha);

}  // namespace cli
