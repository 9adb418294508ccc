#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "markup/Characters.h"
#include "markup/Gradient.h"
#include "markup/SteppedChannel.h"

namespace markup {

namespace {

PairColour pairColourOf(Rgb colour) {
    return {static_cast<std::uint16_t>(colour.red + 1),
            static_cast<std::uint16_t>(colour.green + 1),
            static_cast<std::uint16_t>(colour.blue + 1)};
}

// Where a character falls: between stop `segment` and the next, `offset` of `span` along.
struct Place {
    std::size_t segment = 0;
    double offset = 0;
    double span = 1;
};

// The stops evenly spread: with m stops, character i of a gradient of `steps` steps sits at
// i * (m - 1) / steps, counted in whole multiples of steps so that two stops step exactly as the
// window does (offset i over span n).
Place evenPlace(std::int64_t character, std::int64_t steps, std::size_t stops) {
    if (steps == 0) {
        return {};
    }
    const auto segments = static_cast<std::int64_t>(stops - 1);
    const std::int64_t along = character * segments;
    const std::int64_t segment = std::min(along / steps, segments - 1);
    return {static_cast<std::size_t>(segment), static_cast<double>(along - segment * steps),
            static_cast<double>(steps)};
}

Place positionedPlace(std::int64_t character, std::int64_t steps,
                      const std::vector<double>& positions) {
    const double at =
        steps == 0 ? 0.0 : static_cast<double>(character) / static_cast<double>(steps);
    const std::size_t last = positions.size() - 1;
    // A character on a hard edge takes the colour after it.
    if (at < positions.front()) {
        return {0, 0, 1};
    }
    if (at >= positions.back()) {
        return {last - 1, 1, 1};
    }
    // The last stop at or before `at`; the next one lies beyond it, so the span is not zero.
    const auto next = std::upper_bound(positions.begin(), positions.end(), at);
    const auto segment = static_cast<std::size_t>(next - positions.begin()) - 1;
    return {segment, at - positions[segment], positions[segment + 1] - positions[segment]};
}

// Each channel's stored value (byte + 1) steps from one stop towards the next, as the window's
// channels do.
PairColour rgbBetween(Rgb from, Rgb to, const Place& place) {
    const auto channel = [&](std::uint8_t start, std::uint8_t end) {
        const double base = start + 1;
        const double step = static_cast<double>(end - start) / place.span;
        return static_cast<std::uint16_t>(steppedChannel(base, step, place.offset));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

double lerp(double from, double to, double fraction) {
    return from + (to - from) * fraction;
}

Rgb oklabBetween(const Oklab& from, const Oklab& to, double fraction) {
    return rgbFromOklab(
        {lerp(from.L, to.L, fraction), lerp(from.a, to.a, fraction), lerp(from.b, to.b, fraction)});
}

// The hue turns the shorter way round; a grey has no hue of its own and takes the other's.
Rgb hsvBetween(Hsv from, Hsv to, double fraction) {
    if (from.saturation == 0) {
        from.hue = to.hue;
    }
    if (to.saturation == 0) {
        to.hue = from.hue;
    }
    double turn = to.hue - from.hue;
    if (turn > 180) {
        turn -= 360;
    } else if (turn < -180) {
        turn += 360;
    }
    return rgbFromHsv({std::fmod(from.hue + turn * fraction + 360.0, 360.0),
                       lerp(from.saturation, to.saturation, fraction),
                       lerp(from.value, to.value, fraction)});
}

// The colour at each place, with the stops converted once.
class StopColours {
public:
    explicit StopColours(const Gradient& gradient) : gradient_(gradient) {
        for (const Rgb stop : gradient.stops) {
            oklab_.push_back(oklabFromRgb(stop));
            hsv_.push_back(hsvFromRgb(stop));
        }
    }

    PairColour at(const Place& place) const {
        const std::size_t k = place.segment;
        const double fraction = place.offset / place.span;
        switch (gradient_.space) {
            case ColourSpace::Oklab:
                return pairColourOf(oklabBetween(oklab_[k], oklab_[k + 1], fraction));
            case ColourSpace::Hsv:
                return pairColourOf(hsvBetween(hsv_[k], hsv_[k + 1], fraction));
            case ColourSpace::Rgb:
                break;
        }
        return rgbBetween(gradient_.stops[k], gradient_.stops[k + 1], place);
    }

private:
    const Gradient& gradient_;
    std::vector<Oklab> oklab_;
    std::vector<Hsv> hsv_;
};

}  // namespace

std::optional<std::string> gradientProblem(const Gradient& gradient) {
    const std::size_t stops = gradient.stops.size();
    if (stops == 0 || stops > kMaxStops) {
        return "a gradient takes 1 to " + std::to_string(kMaxStops) + " colours, not " +
               std::to_string(stops);
    }
    const std::vector<double>& positions = gradient.positions;
    if (positions.empty()) {
        return std::nullopt;
    }
    if (positions.size() != stops) {
        return "there are " + std::to_string(stops) + " colours but " +
               std::to_string(positions.size()) + " positions; give one position per colour";
    }
    for (std::size_t k = 0; k < stops; ++k) {
        if (!(positions[k] >= 0 && positions[k] <= 1)) {
            return "position " + std::to_string(k + 1) + " lies outside 0 to 1";
        }
        if (k > 0 && positions[k] < positions[k - 1]) {
            return "position " + std::to_string(k + 1) + " lies before position " +
                   std::to_string(k);
        }
    }
    return std::nullopt;
}

ColourPlan gradientPlan(const Gradient& gradient, std::u16string_view text) {
    if (const auto problem = gradientProblem(gradient)) {
        throw std::invalid_argument(*problem);
    }
    ColourPlan plan;
    plan.alpha = static_cast<std::int16_t>(gradient.alpha + 1);
    if (gradient.stops.size() == 1) {
        plan.codes.push_back({text, pairColourOf(gradient.stops.front())});
        return plan;
    }
    const std::int64_t characters = characterCount(text);
    const std::int64_t steps = gradient.toEnd ? characters - 1 : characters;
    const StopColours colours(gradient);
    plan.codes.reserve(static_cast<std::size_t>(characters));
    std::size_t position = 0;
    for (std::int64_t character = 0; character < characters; ++character) {
        const std::size_t units = characterUnits(text, position);
        const Place place = gradient.positions.empty()
                                ? evenPlace(character, steps, gradient.stops.size())
                                : positionedPlace(character, steps, gradient.positions);
        plan.codes.push_back({text.substr(position, units), colours.at(place)});
        position += units;
    }
    return plan;
}

}  // namespace markup
