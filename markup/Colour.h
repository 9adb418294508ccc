// A colour as the game draws text in it: red, green and blue bytes, and the same with the alpha
// byte that a colour code carries (read from the code, ignored when drawing).
#pragma once

#include <cstdint>

namespace markup {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct Argb {
    std::uint8_t alpha = 0xFF;
    Rgb rgb;
    bool operator==(const Argb&) const = default;
};

}  // namespace markup
