/*
 * Turns a colour argument into alpha and RGB bytes by trying hex digits first and a CSS name
 * second, and gives nullopt, with no reason, when neither reading works.
 */
#include "cli/ColourArgument.h"

#include "cli/CssColours.h"

namespace cli {

namespace {

// Each digit shifts the value up four bits and fills the low ones: "7f" goes from 7 to 0x70 | 15 =
// 127. A longer text would lose its leading digits.
std::optional<std::uint8_t> hexPair(std::string_view digits) {
    std::uint8_t value = 0;
    for (const char digit : digits) {
        value = static_cast<std::uint8_t>(value << 4);
        if (digit >= '0' && digit <= '9') {
            value = static_cast<std::uint8_t>(value | (digit - '0'));
        } else if (digit >= 'a' && digit <= 'f') {
            value = static_cast<std::uint8_t>(value | (digit - 'a' + 10));
        } else if (digit >= 'A' && digit <= 'F') {
            value = static_cast<std::uint8_t>(value | (digit - 'A' + 10));
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// The bytes of 6 or 8 hex digits, two digits a byte; nullopt when any digit is not hex.
std::optional<markup::Argb> hexColour(std::string_view digits, std::uint8_t alpha) {
    markup::Argb colour{alpha, {}};
    if (digits.size() == 8) {
        const auto written = hexPair(digits.substr(0, 2));
        if (!written) {
            return std::nullopt;
        }
        // Alpha digits in the argument win over the parameter; once they are dropped, red is at
        // offset 0 for both lengths.
        colour.alpha = *written;
        digits.remove_prefix(2);
    }
    const auto red = hexPair(digits.substr(0, 2));
    const auto green = hexPair(digits.substr(2, 2));
    const auto blue = hexPair(digits.substr(4, 2));
    if (!red || !green || !blue) {
        return std::nullopt;
    }
    colour.rgb = {*red, *green, *blue};
    return colour;
}

}  // namespace

std::optional<markup::Argb> readColourArgument(std::string_view argument, std::uint8_t alpha) {
    const bool hashed = argument.starts_with('#');
    const std::string_view digits = hashed ? argument.substr(1) : argument;
    // A bare name can have six or eight letters too: "orange" fails as hex at its "o" and goes on
    // to the name lookup.
    if (digits.size() == 6 || digits.size() == 8) {
        if (const auto colour = hexColour(digits, alpha)) {
            return colour;
        }
    }
    // After a "#" only hex counts, so "#red" ends here.
    if (hashed) {
        return std::nullopt;
    }
    if (const auto rgb = cssColour(argument)) {
        return markup::Argb{alpha, *rgb};
    }
    return std::nullopt;
}

}  // namespace cli
