#include "markup/Steps.h"

#include <algorithm>
#include <cstdint>

namespace markup {

namespace {

// floor(a * b / c) for 0 <= a < c and 0 <= b <= c. The product fits 64 bits for any text below
// 2^32 characters; longer ones are worked out a bit of a at a time, the remainder kept below c.
std::int64_t scaled(std::int64_t a, std::int64_t b, std::int64_t c) {
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    const auto uc = static_cast<std::uint64_t>(c);
    if (uc <= (std::uint64_t{1} << 32)) {
        return static_cast<std::int64_t>(ua * ub / uc);
    }
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
    for (int bit = 63; bit >= 0; --bit) {
        quotient <<= 1;
        remainder <<= 1;
        if (remainder >= uc) {
            remainder -= uc;
            ++quotient;
        }
        if ((ua >> bit) & 1) {
            remainder += ub;
            if (remainder >= uc) {
                remainder -= uc;
                ++quotient;
            }
        }
    }
    return static_cast<std::int64_t>(quotient);
}

}  // namespace

std::optional<std::string> stepsProblem(const Steps& steps) {
    if (steps.count != 0 && steps.width != 0) {
        return "give either a number of steps or a step width, not both";
    }
    if (steps.count < 0 || steps.count == 1) {
        return "a gradient in steps takes at least 2 steps, not " + std::to_string(steps.count);
    }
    if (steps.width < 0) {
        return "a step is at least 1 character wide, not " + std::to_string(steps.width);
    }
    return std::nullopt;
}

StepBands::StepBands(const Steps& steps, std::int64_t characters)
    : characters_(characters), width_(steps.width) {
    if (characters <= 0) {
        bands_ = 0;
    } else if (width_ > 0) {
        bands_ = (characters - 1) / width_ + 1;
    } else {
        bands_ = std::min(steps.count, characters);
    }
}

std::int64_t StepBands::bandOf(std::int64_t character) const {
    if (width_ > 0) {
        return character / width_;
    }
    return bands_ == 0 ? 0 : scaled(character, bands_, characters_);
}

}  // namespace markup
