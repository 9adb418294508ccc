/*
 * Splits a colour number into red, green and blue, red lowest, and joins three bytes again.
 */
#include "editor/core/ChannelTriple.h"

#include <cmath>

namespace editor {

// Blue takes the whole signed upper part, truncated towards zero: 0x00FF8040 gives 64, 128, 255,
// but -1 gives 255, 255, 0.
ChannelTriple SplitColorRef(std::int32_t colorValue) {
    const auto red = static_cast<std::int16_t>(colorValue & 0xFF);
    const double lowWord = static_cast<double>(colorValue & 0xFFFF);
    const auto green = static_cast<std::int16_t>(std::trunc(lowWord / 256.0));
    // Any 32-bit value divided by 65536 lies between -32768 and 32767, so this never overflows.
    const auto blue =
        static_cast<std::int16_t>(std::trunc(static_cast<double>(colorValue) / 65536.0));
    return {red, green, blue};
}

std::uint32_t colorValueFromBytes(int redByte, int greenByte, int blueByte) {
    return static_cast<std::uint32_t>(redByte) + 256u * static_cast<std::uint32_t>(greenByte) +
           65536u * static_cast<std::uint32_t>(blueByte);
}

}  // namespace editor
