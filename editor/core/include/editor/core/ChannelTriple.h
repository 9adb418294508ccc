// Splitting a colour value (0x00BBGGRR) into its three channel numbers, and joining channel
// bytes back into the colour value that the swatch shows.
#pragma once

#include <cstdint>

namespace editor {

// Red, green and blue split from a colour value. For a colour value whose top byte is 0 each
// is a channel byte from 0 to 255 (not yet a stored slider value, which is byte + 1).
struct ChannelTriple {
    std::int16_t red;
    std::int16_t green;
    std::int16_t blue;
};

// red is the low byte, green the second byte, and blue the whole value divided by 65536 and
// truncated toward zero. A top byte other than 0 therefore gives a blue that is not a byte:
// 0xFEFEFEFE, which is negative as a signed 32-bit number, splits into 254, 254, -257.
ChannelTriple SplitColorRef(std::int32_t colorValue);

// red + 256 * green + 65536 * blue, in unsigned 32-bit arithmetic; with bytes from 0 to 255
// the top byte is 0.
std::uint32_t colorValueFromBytes(int redByte, int greenByte, int blueByte);

}  // namespace editor
