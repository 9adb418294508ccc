// Hard steps: a gradient cut into bands of one colour each instead of a colour per character.
// Either a number of bands of as equal a length as the text allows, or a width that each band
// holds for. The first band takes the gradient's start and the last its end; the bands between
// take evenly spaced places along it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace markup {

struct Steps {
    // 0, or the number of bands, at least 2.
    std::int64_t count = 0;
    // 0, or the characters each band holds, at least 1; only one of the two is given.
    std::int64_t width = 0;

    bool any() const { return count != 0 || width != 0; }
};

// Why the steps cannot cut a text, as a sentence for the user; nullopt when they can.
std::optional<std::string> stepsProblem(const Steps& steps);

// The bands of one text of `characters` characters. A text shorter than the number of bands has
// a band per character.
class StepBands {
public:
    StepBands(const Steps& steps, std::int64_t characters);

    std::int64_t bands() const { return bands_; }
    // The band of character `character`, from 0 to bands() - 1; the bands grow in order.
    std::int64_t bandOf(std::int64_t character) const;

private:
    std::int64_t characters_;
    std::int64_t width_;
    std::int64_t bands_;
};

}  // namespace markup
