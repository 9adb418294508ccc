/*
 * Turns hex digits into a colour and looks up the digit pair of an index, both answering nullopt
 * for bad input.
 */
#include "markup/Colour.h"

namespace markup {

std::optional<Argb> readHexColour(const char16_t* digits, int count) {
    std::uint32_t value = 0;
    unsigned invalid = 0;
    for (int k = 0; k < count; ++k) {
        const unsigned digit = detail::digitOrInvalid(digits[k]);
        // Bits above the low four mark a bad digit; they are gathered here and tested once after
        // the loop.
        invalid |= digit >> 4;
        value = (value << 4) | (digit & 0xF);
    }
    if (invalid != 0) {
        return std::nullopt;
    }
    // Six digits carry no alpha, so "FFCC00" becomes FFFFCC00.
    if (count == 6) {
        value |= 0xFF000000u;
    }
    return argbOf(value);
}

std::optional<std::u16string_view> HexPairTable::pair(std::int64_t index) const {
    if (!holds(index)) {
        return std::nullopt;
    }
    return std::u16string_view(digits(index).data(), length(index));
}

}  // namespace markup
