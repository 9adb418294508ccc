/*
 * Reads numbers from argument text by strict rules: plain ASCII digits, with no sign, space or
 * exponent. Whole numbers are held to a caller's limit and come back with a message on failure;
 * fractions from 0 to 1 come back as a value or nothing.
 */
#include "cli/DecimalArgument.h"

#include <algorithm>
#include <charconv>

#include "cli/ArgumentQuote.h"

namespace cli {

DecimalArgument readDecimalArgument(std::string_view text, std::uint64_t largest) {
    const std::string shown = quotedArgument(text);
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
        // The limit is tested before multiplying, so value cannot overflow. With largest 255 and
        // value 25, a 5 passes, as (255 - 5) / 10 is 25, but a 6 gives 24 and is too large.
        // Testing next > largest first keeps the unsigned subtraction from wrapping.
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

std::optional<double> readUnitFraction(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Without a point, point + 1 would wrap to 0 and take the whole text as the fraction.
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || !std::all_of(whole.begin(), whole.end(), isDigit) ||
        (point != std::string_view::npos &&
         (fraction.empty() || !std::all_of(fraction.begin(), fraction.end(), isDigit)))) {
        return std::nullopt;
    }
    // Leading zeros are dropped: "001" leaves "1" and "00" leaves nothing, so "1.00" passes below
    // and "1.01" does not.
    const std::string_view units =
        whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    if (!units.empty() &&
        (units != "1" || fraction.find_first_not_of('0') != std::string_view::npos)) {
        return std::nullopt;
    }
    // Plain digits with a point, which from_chars reads the same in every locale.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return value;
}

}  // namespace cli
