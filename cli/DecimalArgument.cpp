/*
 * Reads a whole decimal number from 0 up to a given limit, returning either the value or a message
 * that says what was wrong with the text.
 */
#include "cli/DecimalArgument.h"

namespace cli {

DecimalArgument readDecimalArgument(std::string_view text, std::uint64_t largest) {
    const std::string shown = "\"" + std::string(text) + "\"";
    const std::string range = "0 to " + std::to_string(largest);
    if (text.empty()) {
        return {std::nullopt, "an empty value is no number: give a whole number from " + range};
    }
    std::uint64_t value = 0;
    bool tooLarge = false;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return {std::nullopt,
                    shown + " is not a whole number from " + range + " in decimal digits"};
        }
        // The test below finds whether value * 10 + next would pass the limit without computing
        // it, as that could wrap. With a limit of 255 and "256", value is 25 and (255 - 6) / 10 is
        // 24, so it is too large.
        const auto next = static_cast<std::uint64_t>(digit - '0');
        // The rest is still checked for digits, so "99999999999999999999x" is no number rather
        // than a large one.
        if (tooLarge || next > largest || value > (largest - next) / 10) {
            tooLarge = true;
            continue;
        }
        value = value * 10 + next;
    }
    if (tooLarge) {
        return {std::nullopt, shown + " is more than " + std::to_string(largest)};
    }
    return {value, {}};
}

}  // namespace cli
