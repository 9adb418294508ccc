// What the colour dialog gives back: the chosen colour (0x00BBGGRR) and a cancelled flag,
// {colour, 0} after OK and {0, -1} otherwise.
#pragma once

#include <cstdint>

namespace editor {

struct ColorPickResult {
    std::uint32_t color = 0;
    std::int16_t cancelled = -1;
};

}  // namespace editor
