#include "markup/ColourPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "markup/Characters.h"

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
// window does (offset i over span n). The characters come in order, so the segment only moves
// on, and no character needs a division.
class EvenPlaces {
public:
    EvenPlaces(std::int64_t steps, std::size_t stops)
        : steps_(steps), segments_(static_cast<std::int64_t>(stops) - 1) {}

    Place of(std::int64_t character) {
        if (steps_ == 0) {
            return {};
        }
        const std::int64_t along = character * segments_;
        while (segment_ + 1 < segments_ && along >= (segment_ + 1) * steps_) {
            ++segment_;
        }
        return {static_cast<std::size_t>(segment_), static_cast<double>(along - segment_ * steps_),
                static_cast<double>(steps_)};
    }

private:
    std::int64_t steps_;
    std::int64_t segments_;
    std::int64_t segment_ = 0;
};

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

double lerp(double from, double to, double fraction) {
    return from + (to - from) * fraction;
}

// A stop's colour in the gradient's space, the hue last in spaces that have one, and whether it
// is a grey, whose hue means nothing.
struct SpaceColour {
    double first = 0;
    double second = 0;
    double third = 0;
    bool grey = false;
};

SpaceColour spaceColourOf(ColourSpace space, Rgb colour) {
    const bool grey = colour.red == colour.green && colour.green == colour.blue;
    switch (space) {
        case ColourSpace::Oklab: {
            const Oklab lab = oklabFromRgb(colour);
            return {lab.L, lab.a, lab.b, grey};
        }
        case ColourSpace::Lab: {
            const Lab lab = labFromRgb(colour);
            return {lab.L, lab.a, lab.b, grey};
        }
        case ColourSpace::Hsv: {
            const Hsv hsv = hsvFromRgb(colour);
            return {hsv.saturation, hsv.value, hsv.hue, grey};
        }
        case ColourSpace::Hsl: {
            const Hsl hsl = hslFromRgb(colour);
            return {hsl.saturation, hsl.lightness, hsl.hue, grey};
        }
        case ColourSpace::Oklch: {
            const Oklch lch = oklchFromRgb(colour);
            return {lch.L, lch.C, lch.h, grey};
        }
        case ColourSpace::Lch: {
            const Lch lch = lchFromRgb(colour);
            return {lch.L, lch.C, lch.h, grey};
        }
        case ColourSpace::Rgb:
            break;
    }
    return {};
}

Rgb rgbOfSpaceColour(ColourSpace space, const SpaceColour& colour) {
    switch (space) {
        case ColourSpace::Oklab:
            return rgbFromOklab({colour.first, colour.second, colour.third});
        case ColourSpace::Lab:
            return rgbFromLab({colour.first, colour.second, colour.third});
        case ColourSpace::Hsv:
            return rgbFromHsv({colour.third, colour.first, colour.second});
        case ColourSpace::Hsl:
            return rgbFromHsl({colour.third, colour.first, colour.second});
        case ColourSpace::Oklch:
            return rgbFromOklch({colour.first, colour.second, colour.third});
        case ColourSpace::Lch:
            return rgbFromLch({colour.first, colour.second, colour.third});
        case ColourSpace::Rgb:
            break;
    }
    return {};
}

// The hue turns the chosen way round. A grey has no hue of its own and takes the other stop's,
// so between a grey and a colour the hue stays and there is no way round to choose.
double hueBetween(const SpaceColour& from, const SpaceColour& to, double fraction,
                  HueDirection direction) {
    if (from.grey || to.grey) {
        return from.grey ? to.third : from.third;
    }
    double turn = to.third - from.third;
    if (direction == HueDirection::Shorter) {
        if (turn > 180) {
            turn -= 360;
        } else if (turn < -180) {
            turn += 360;
        }
    } else if (turn > 0 && turn < 180) {
        turn -= 360;
    } else if (turn > -180 && turn <= 0) {
        turn += 360;
    }
    const double hue = from.third + turn * fraction;
    return hue < 0 ? hue + 360 : hue >= 360 ? hue - 360 : hue;
}

Rgb spaceBetween(const Gradient& gradient, bool hue, const SpaceColour& from, const SpaceColour& to,
                 double fraction) {
    const double third =
        hue ? hueBetween(from, to, fraction, gradient.hue) : lerp(from.third, to.third, fraction);
    const SpaceColour between{lerp(from.first, to.first, fraction),
                              lerp(from.second, to.second, fraction), third, false};
    return rgbOfSpaceColour(gradient.space, between);
}

// The colour at each place, with the stops converted once. In rgb each channel's stored value
// (byte + 1) steps from one stop towards the next as the window's channels do, by the channel's
// difference over the segment's span, divided once per segment.
class StopColours {
public:
    StopColours(const Gradient& gradient, std::int64_t steps)
        : gradient_(gradient), hue_(hasHue(gradient.space)) {
        const std::vector<Rgb>& stops = gradient.stops;
        // Only the space in use: a list of short lines plans each line on its own.
        for (std::size_t k = 0; k < stops.size(); ++k) {
            if (gradient.space != ColourSpace::Rgb) {
                spaceColours_.push_back(spaceColourOf(gradient.space, stops[k]));
            }
            if (k + 1 == stops.size()) {
                break;
            }
            const double span = gradient.positions.empty()
                                    ? static_cast<double>(steps)
                                    : gradient.positions[k + 1] - gradient.positions[k];
            const auto step = [&](std::uint8_t start, std::uint8_t end) {
                return span > 0 ? static_cast<double>(end - start) / span : 0.0;
            };
            rgbSteps_.push_back({step(stops[k].red, stops[k + 1].red),
                                 step(stops[k].green, stops[k + 1].green),
                                 step(stops[k].blue, stops[k + 1].blue)});
        }
    }

    PairColour at(const Place& place) const {
        const std::size_t k = place.segment;
        if (place.offset == 0) {
            return pairColourOf(gradient_.stops[k]);
        }
        if (place.offset >= place.span) {
            return pairColourOf(gradient_.stops[k + 1]);
        }
        if (gradient_.space != ColourSpace::Rgb) {
            return pairColourOf(spaceBetween(gradient_, hue_, spaceColours_[k],
                                             spaceColours_[k + 1], place.offset / place.span));
        }
        const Rgb& from = gradient_.stops[k];
        const RgbSteps& step = rgbSteps_[k];
        const auto channel = [&](std::uint8_t start, double channelStep) {
            return static_cast<std::uint16_t>(steppedChannel(start + 1, channelStep, place.offset));
        };
        return {channel(from.red, step.red), channel(from.green, step.green),
                channel(from.blue, step.blue)};
    }

private:
    struct RgbSteps {
        double red = 0;
        double green = 0;
        double blue = 0;
    };

    const Gradient& gradient_;
    bool hue_;
    std::vector<SpaceColour> spaceColours_;
    std::vector<RgbSteps> rgbSteps_;
};

}  // namespace

std::optional<std::string> gradientProblem(const Gradient& gradient) {
    const std::size_t stops = gradient.stops.size();
    if (stops == 0 || stops > kMaxStops) {
        return "a gradient takes 1 to " + std::to_string(kMaxStops) + " colours, not " +
               std::to_string(stops);
    }
    if (auto problem = stepsProblem(gradient.steps)) {
        return problem;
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
    return gradientPlan(gradient, text, characterCount(text), 0);
}

ColourPlan gradientPlan(const Gradient& gradient, std::u16string_view piece,
                        std::int64_t characters, std::int64_t first) {
    if (const auto problem = gradientProblem(gradient)) {
        throw std::invalid_argument(*problem);
    }
    ColourPlan plan;
    plan.alpha = static_cast<std::int16_t>(gradient.alpha + 1);
    if (gradient.stops.size() == 1) {
        plan.codes.push_back({piece, pairColourOf(gradient.stops.front())});
        return plan;
    }
    const std::int64_t pieceCharacters = characterCount(piece);
    // In hard steps the places along the gradient are the bands' rather than the characters':
    // band b of B sits at b / (B - 1), so that the last band carries the last stop.
    const bool banded = gradient.steps.any();
    const StepBands bands(gradient.steps, characters);
    const std::int64_t steps = banded           ? bands.bands() - 1
                               : gradient.toEnd ? characters - 1
                                                : characters;
    const StopColours colours(gradient, steps);
    // Field by field through a pointer: a push_back or a whole-struct store per character costs
    // more than working out its colour.
    plan.codes.resize(static_cast<std::size_t>(pieceCharacters));
    PlannedCode* code = plan.codes.data();
    EvenPlaces evenPlaces(steps, gradient.stops.size());
    std::size_t position = 0;
    for (std::int64_t character = first; character < first + pieceCharacters; ++character) {
        const std::size_t units = characterUnits(piece, position);
        const std::int64_t along = banded ? bands.bandOf(character) : character;
        const Place place = gradient.positions.empty()
                                ? evenPlaces.of(along)
                                : positionedPlace(along, steps, gradient.positions);
        code->text = std::u16string_view(piece.data() + position, units);
        code->colour = colours.at(place);
        ++code;
        position += units;
    }
    return plan;
}

void gradientColours(const Gradient& gradient, std::int64_t characters, std::int64_t first,
                     std::span<PairColour> colours) {
    if (const auto problem = gradientProblem(gradient)) {
        throw std::invalid_argument(*problem);
    }
    if (gradient.stops.size() == 1) {
        std::fill(colours.begin(), colours.end(), pairColourOf(gradient.stops.front()));
        return;
    }
    const bool banded = gradient.steps.any();
    const StepBands bands(gradient.steps, characters);
    const std::int64_t steps = banded           ? bands.bands() - 1
                               : gradient.toEnd ? characters - 1
                                                : characters;
    const StopColours stopColours(gradient, steps);
    EvenPlaces evenPlaces(steps, gradient.stops.size());
    std::int64_t character = first;
    for (PairColour& colour : colours) {
        const std::int64_t along = banded ? bands.bandOf(character) : character;
        colour = stopColours.at(gradient.positions.empty()
                                    ? evenPlaces.of(along)
                                    : positionedPlace(along, steps, gradient.positions));
        ++character;
    }
}

void gradientRuns(const Gradient& gradient, std::int64_t characters, std::int64_t first,
                  std::int64_t count, std::vector<GradientRun>& runs) {
    runs.clear();
    if (count <= 0) {
        return;
    }
    if (const auto problem = gradientProblem(gradient)) {
        throw std::invalid_argument(*problem);
    }
    const auto add = [&](const PairColour& colour, std::int64_t length) {
        if (!runs.empty() && runs.back().colour == colour) {
            runs.back().characters += length;
        } else {
            runs.push_back({colour, length});
        }
    };
    if (gradient.stops.size() == 1) {
        add(pairColourOf(gradient.stops.front()), count);
        return;
    }
    const bool banded = gradient.steps.any();
    const StepBands bands(gradient.steps, characters);
    const std::int64_t steps = banded           ? bands.bands() - 1
                               : gradient.toEnd ? characters - 1
                                                : characters;
    const StopColours stopColours(gradient, steps);
    const std::int64_t end = first + count;
    if (gradient.space != ColourSpace::Rgb || !gradient.positions.empty() || steps == 0) {
        EvenPlaces evenPlaces(steps, gradient.stops.size());
        for (std::int64_t character = first; character < end; ++character) {
            const std::int64_t along = banded ? bands.bandOf(character) : character;
            add(stopColours.at(gradient.positions.empty()
                                   ? evenPlaces.of(along)
                                   : positionedPlace(along, steps, gradient.positions)),
                1);
        }
        return;
    }
    // In rgb with the stops evenly spread, each channel between two stops is stepped from the
    // first by a fixed amount and rounded, so it only ever moves one way: two characters of one
    // segment in one colour have that colour all between them. A run is then found by doubling
    // the step from its first character while the colour holds and halving back, a few colours
    // worked out per run instead of one per character.
    const auto segments = static_cast<std::int64_t>(gradient.stops.size()) - 1;
    const auto placeOf = [&](std::int64_t character) {
        const std::int64_t along = (banded ? bands.bandOf(character) : character) * segments;
        const std::int64_t segment = std::min(along / steps, segments - 1);
        return Place{static_cast<std::size_t>(segment),
                     static_cast<double>(along - segment * steps), static_cast<double>(steps)};
    };
    for (std::int64_t character = first; character < end;) {
        const Place place = placeOf(character);
        const PairColour colour = stopColours.at(place);
        const auto holds = [&](std::int64_t at) {
            const Place other = placeOf(at);
            return other.segment == place.segment && stopColours.at(other) == colour;
        };
        std::int64_t last = character;
        std::int64_t step = 1;
        while (last + step < end && holds(last + step)) {
            last += step;
            step *= 2;
        }
        std::int64_t over = std::min(last + step, end);
        while (over - last > 1) {
            const std::int64_t middle = last + (over - last) / 2;
            (holds(middle) ? last : over) = middle;
        }
        add(colour, last + 1 - character);
        character = last + 1;
    }
}

std::vector<PairColour> gradientColours(const Gradient& gradient, std::int64_t characters) {
    // The colours depend on the number of characters alone, so those of a text of as many plain
    // characters are the colours of every text of that length.
    const std::u16string plain(static_cast<std::size_t>(characters), u'x');
    const ColourPlan plan = gradientPlan(gradient, plain);
    std::vector<PairColour> colours;
    colours.reserve(plan.codes.size());
    for (const PlannedCode& code : plan.codes) {
        colours.push_back(code.colour);
    }
    return colours;
}

namespace {

// Round the hue circle through the primaries and the secondaries back to red. Between two
// neighbours on the circle a straight line in rgb is the hue turning, so rgb draws the circle.
constexpr std::array<Rgb, 7> kRainbow = {{{0xFF, 0x00, 0x00},
                                          {0xFF, 0xFF, 0x00},
                                          {0x00, 0xFF, 0x00},
                                          {0x00, 0xFF, 0xFF},
                                          {0x00, 0x00, 0xFF},
                                          {0xFF, 0x00, 0xFF},
                                          {0xFF, 0x00, 0x00}}};
constexpr std::array<Rgb, 4> kFire = {
    {{0x80, 0x00, 0x00}, {0xFF, 0x20, 0x00}, {0xFF, 0x99, 0x00}, {0xFF, 0xEE, 0x55}}};
constexpr std::array<Rgb, 4> kIce = {
    {{0xFF, 0xFF, 0xFF}, {0xA8, 0xE6, 0xFF}, {0x40, 0xA0, 0xFF}, {0x10, 0x40, 0xB0}}};
constexpr std::array<Rgb, 4> kGold = {
    {{0x8B, 0x5A, 0x00}, {0xFF, 0xD7, 0x00}, {0xFF, 0xF4, 0xB0}, {0xD4, 0xA0, 0x17}}};

constexpr std::array<Preset, 4> kPresets = {{
    {"rainbow", "the hue circle from red round to red", kRainbow},
    {"fire", "dark red through orange to pale yellow", kFire},
    {"ice", "white through pale blue to deep blue", kIce},
    {"gold", "dark gold to bright gold, a pale shine and back", kGold},
}};

}  // namespace

std::span<const Preset> presets() {
    return kPresets;
}

const Preset* findPreset(std::string_view name) {
    const auto found = std::find_if(kPresets.begin(), kPresets.end(),
                                    [&](const Preset& preset) { return preset.name == name; });
    return found == kPresets.end() ? nullptr : &*found;
}

Gradient gradientOf(const Preset& preset) {
    Gradient gradient;
    gradient.stops.assign(preset.stops.begin(), preset.stops.end());
    return gradient;
}

}  // namespace markup
