#include "markup/WindowPlan.h"

#include <algorithm>
#include <cstddef>

#include "markup/Characters.h"
#include "markup/GradientCaptions.h"
#include "markup/HexPairTable.h"
#include "markup/SkipOnFailure.h"
#include "markup/SteppedChannel.h"

namespace markup {

namespace {

struct Channels {
    double red = 0;
    double green = 0;
    double blue = 0;
};

double stepOver(std::int16_t start, std::int16_t end, std::int64_t count) {
    if (count == 0) {
        throw UnitFailure();
    }
    return static_cast<double>(end - start) / static_cast<double>(count);
}

bool writable(double index) {
    return index >= 0 && index < HexPairTable::kEntries;
}

// A channel moves monotonically with the pass, so once its value has left 0..256 in the direction
// it moves, no later pass brings it back.
bool goneForGood(double index, double step) {
    return (index < 0 && step <= 0) || (index >= HexPairTable::kEntries && step >= 0);
}

// Pass i codes the character at position i + 1 of the text, or nothing once the text is used up;
// a pass with a channel outside 0..256 is left out, its character with it.
std::vector<PlannedCode> linearCodes(std::u16string_view text, std::int64_t count,
                                     const Channels& base, const Channels& steps) {
    std::vector<PlannedCode> codes;
    codes.reserve(static_cast<std::size_t>(
        std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(text.size()))));
    std::size_t position = 0;
    for (std::int64_t pass = 0; pass < count; ++pass) {
        const std::size_t units = characterUnits(text, position);
        const std::u16string_view character = text.substr(position, units);
        position += units;
        const auto offset = static_cast<double>(pass);
        const double red = steppedChannel(base.red, steps.red, offset);
        const double green = steppedChannel(base.green, steps.green, offset);
        const double blue = steppedChannel(base.blue, steps.blue, offset);
        if (writable(red) && writable(green) && writable(blue)) {
            codes.push_back({character,
                             {static_cast<std::uint16_t>(red), static_cast<std::uint16_t>(green),
                              static_cast<std::uint16_t>(blue)}});
        } else if (goneForGood(red, steps.red) || goneForGood(green, steps.green) ||
                   goneForGood(blue, steps.blue)) {
            break;
        }
    }
    return codes;
}

}  // namespace

ColourPlan windowPlan(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                      std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    ColourPlan plan;
    plan.alpha = trans;
    // A caption that cannot be read never compares equal, so it means solid mode.
    bool gradient = false;
    runUnit([&] { gradient = owner.gradientCaption() == kGradientsOn; });
    if (!gradient) {
        runUnit([&] {
            if (writable(Red) && writable(green) && writable(blue)) {
                plan.codes.push_back(
                    {text,
                     {static_cast<std::uint16_t>(Red), static_cast<std::uint16_t>(green),
                      static_cast<std::uint16_t>(blue)}});
            }
        });
        return plan;
    }
    Channels steps;
    // A read that fails leaves that channel's start or end at 0, and a failed step stays 0.
    const auto stepOf = [&](Channel channel, double& step) {
        std::int16_t start = 0;
        std::int16_t end = 0;
        runUnit([&] { start = owner.channel(Editor::Start, channel); });
        runUnit([&] { end = owner.channel(Editor::End, channel); });
        runUnit([&] { step = stepOver(start, end, owner.inputLength()); });
    };
    stepOf(Channel::Red, steps.red);
    stepOf(Channel::Green, steps.green);
    stepOf(Channel::Blue, steps.blue);
    const Channels base{static_cast<double>(Red), static_cast<double>(green),
                        static_cast<double>(blue)};
    runUnit([&] { plan.codes = linearCodes(text, owner.inputLength(), base, steps); });
    return plan;
}

}  // namespace markup
