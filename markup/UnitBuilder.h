// The build shared by the game colour codes and the HTML font tags: both run the same units in the
// same order and differ only in the format of one coloured unit (see UnitWriting.h). Each
// numbered unit of work runs on its own under skip-on-failure.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "markup/BlockWriting.h"
#include "markup/BuilderOwner.h"
#include "markup/Characters.h"
#include "markup/GradientCaptions.h"
#include "markup/HexPairTable.h"
#include "markup/PassColours.h"
#include "markup/SkipOnFailure.h"
#include "markup/UnitWriting.h"
#include "markup/WritePrefetch.h"

namespace markup::detail {

inline double stepOver(std::int16_t start, std::int16_t end, std::int64_t count) {
    if (count == 0) {
        throw UnitFailure();
    }
    return static_cast<double>(end - start) / static_cast<double>(count);
}

// Solid mode: one unit around the whole text, or nothing when an index is out of range.
template <class Format>
void buildSolid(std::u16string& output, const HexPairTable& table, std::u16string_view text,
                UnitColour colour, std::int16_t trans) {
    runUnit([&] {
        if (!unitIndicesHold<Format>(trans, colour)) {
            return;
        }
        std::u16string unit(kUnitUnitsWithoutText<Format> + text.size(), u'\0');
        char16_t* out = putPiecewiseHead<Format>(unit.data(), table, trans, colour);
        out = put(out, text);
        out = put(out, Format::kClosing);
        unit.resize(static_cast<std::size_t>(out - unit.data()));
        output = std::move(unit);
    });
}

// The gradient loop over `count` passes, pass i colouring the character at position i + 1 (empty
// once the text is used up); each pass is a unit of its own. The output is reserved once for the
// longest possible result; each block of units is written into a buffer that stays in cache and
// appended from there, so the build is linear and allocates once.
template <class Format>
void appendPasses(std::u16string& output, const HexPairTable& table, std::u16string_view text,
                  std::int64_t count, const UnitColour& base, const ChannelSteps& steps,
                  std::int16_t trans) {
    if (count <= 0) {
        return;
    }
    count = passesWithinReach(count, base, steps);
    constexpr std::size_t unitSize = kUnitUnitsWithoutText<Format>;
    const auto passes = static_cast<std::uint64_t>(count);
    // A character is at most two code units, so the passes use at most 2 * passes of the text.
    const std::uint64_t textUnits = std::min<std::uint64_t>(text.size(), 2 * passes);
    if (passes > (std::numeric_limits<std::size_t>::max() / 2 - textUnits) / unitSize) {
        throw std::length_error("markup output too long");
    }
    std::u16string built;
    built.reserve(static_cast<std::size_t>(passes * unitSize + textUnits));

    const UnitOpening<Format> opening = unitOpening<Format>(table, trans);
    BlockColours colours;
    // Room for a block of the longest units, each with a two-unit character.
    constexpr std::size_t bufferUnits = kPassBlock * (unitSize + 2);
    std::array<char16_t, bufferUnits> buffer;
    std::size_t position = 0;
    for (std::int64_t first = 0; first < count; first += kPassBlock) {
        const auto inBlock =
            static_cast<std::size_t>(std::min<std::int64_t>(kPassBlock, count - first));
        const auto last = first + static_cast<std::int64_t>(inBlock) - 1;
        prefetchAppend(built, bufferUnits);
        const char16_t* end = nullptr;
        if (const auto steady = steadyColour(first, last, base, steps)) {
            end = putSteadyBlock<Format>(buffer.data(), table, trans, *steady, inBlock, text,
                                         position);
        } else {
            colourBlock(colours, first, base, steps);
            end = putChangingBlock<Format>(buffer.data(), table, opening, trans, colours, inBlock,
                                           text, position);
        }
        built.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    }
    output = std::move(built);
}

// Gradient mode: the start and end of each channel from the two editors, one step per channel,
// then one unit per character of the text.
template <class Format>
void buildGradient(std::u16string& output, const BuilderOwner& owner, const HexPairTable& table,
                   std::u16string_view text, const UnitColour& base, std::int16_t trans) {
    ChannelSteps steps;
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
    runUnit([&] {
        appendPasses<Format>(output, table, text, owner.inputLength(), base, steps, trans);
    });
}

template <class Format>
std::u16string buildUnits(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                          std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    std::u16string output;
    constexpr HexPairTable table;
    // A caption that cannot be read never compares equal, so it means solid mode.
    bool gradient = false;
    runUnit([&] { gradient = owner.gradientCaption() == kGradientsOn; });
    const UnitColour base{Red, green, blue};
    if (gradient) {
        buildGradient<Format>(output, owner, table, text, base, trans);
    } else {
        buildSolid<Format>(output, table, text, base, trans);
    }
    return output;
}

}  // namespace markup::detail
