// The alpha index the builders receive for a position of the transparency slider (0..255).
// The index is looked up like a stored value, so index k writes the alpha byte k - 1.
#pragma once

#include <cstdint>

namespace mainwindow {

// Positions 1..255 pass unchanged (alpha 00..FE). Position 0 passes 1, alpha 00: index 0 would
// write an empty alpha pair, a six-digit code that the game does not read as a colour.
std::int16_t alphaIndexForPosition(std::int16_t position);

}  // namespace mainwindow
