// Numbers given on the command line (--alpha, --max-bytes, the position of a colour stop), read as
// a person writes them: decimal digits and nothing else, so a leading zero is no octal prefix and
// "0x" no hex one, no sign, blank or exponent, and a number above the largest the option takes is
// refused, never wrapped round or taken as no limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

struct DecimalArgument {
    std::optional<std::uint64_t> value;
    // Why `text` gives no value, as a sentence for the user; empty when it gives one.
    std::string problem;
};

// Reads `text` as one or more decimal digits standing for a number from 0 to `largest`. However
// many digits it has, reading stops being exact only once the number is above `largest`.
DecimalArgument readDecimalArgument(std::string_view text, std::uint64_t largest);

// Reads `text` as a number from 0 to 1 in decimal digits with an optional fraction after a point
// ("0", "1", "0.25", "1.000"), as the position of a colour stop after its "@". Whether it is above
// 1 is told from its digits, so "1.0000000000000000001" is refused though it rounds to 1.
std::optional<double> readUnitFraction(std::string_view text);

}  // namespace cli
