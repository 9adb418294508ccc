#include "markup/WindowPlan.h"

#include <algorithm>

#include "markup/Characters.h"
#include "markup/GradientCaptions.h"
#include "markup/HexPairTable.h"
#include "markup/SkipOnFailure.h"
#include "markup/SteppedChannel.h"

namespace markup {

namespace {

double stepOver(std::int16_t start, std::int16_t end, std::int64_t count) {
    if (count == 0) {
        throw UnitFailure();
    }
    return static_cast<double>(end - start) / static_cast<double>(count);
}

bool writable(double index) {
    return index >= 0 && index < HexPairTable::kEntries;
}

// The rounded values of a pass as whole numbers: they stay far inside an int32, since the loop
// stops at the first pass whose channel has left 0..256 for good. One branch for all three.
bool writable(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const auto highest =
        std::max({static_cast<std::uint32_t>(red), static_cast<std::uint32_t>(green),
                  static_cast<std::uint32_t>(blue)});
    return highest < HexPairTable::kEntries;
}

// A channel moves monotonically with the pass, so once its value has left 0..256 in the direction
// it moves, no later pass brings it back.
bool goneForGood(std::int32_t index, double step) {
    return (index < 0 && step <= 0) || (index >= HexPairTable::kEntries && step >= 0);
}

template <class Index>
PairColour pairColour(Index red, Index green, Index blue) {
    return {static_cast<std::uint16_t>(red), static_cast<std::uint16_t>(green),
            static_cast<std::uint16_t>(blue)};
}

}  // namespace

WindowPlan::WindowPlan(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                       std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept
    : text_(text), trans_(trans), base_{double(Red), double(green), double(blue)} {
    // A caption that cannot be read never compares equal, so it means solid mode.
    runUnit([&] { gradient_ = owner.gradientCaption() == kGradientsOn; });
    if (!gradient_) {
        passes_ = writable(Red) && writable(green) && writable(blue) ? 1 : 0;
        return;
    }
    // A read that fails leaves that channel's start or end at 0, and a failed step stays 0.
    const auto stepOf = [&](Channel channel, double& step) {
        std::int16_t start = 0;
        std::int16_t end = 0;
        runUnit([&] { start = owner.channel(Editor::Start, channel); });
        runUnit([&] { end = owner.channel(Editor::End, channel); });
        runUnit([&] { step = stepOver(start, end, owner.inputLength()); });
    };
    stepOf(Channel::Red, steps_.red);
    stepOf(Channel::Green, steps_.green);
    stepOf(Channel::Blue, steps_.blue);
    runUnit([&] { passes_ = std::max<std::int64_t>(owner.inputLength(), 0); });
}

std::size_t WindowPlan::codesAtMost() const {
    return static_cast<std::size_t>(passes_ - pass_);
}

bool WindowPlan::next(ColourPlan& piece) {
    piece.alpha = trans_;
    if (pass_ >= passes_) {
        piece.codes.clear();
        return false;
    }
    if (!gradient_) {
        piece.codes.assign(1, {text_, pairColour(base_.red, base_.green, base_.blue)});
        pass_ = passes_;
        return true;
    }
    nextPasses(piece);
    return true;
}

// Pass i codes the character at position i + 1 of the text, or nothing once the text is used up;
// a pass with a channel outside 0..256 is left out, its character with it. The codes are written
// through a pointer into a piece sized for the most it can hold: a push_back per code reloads the
// vector's end after every store and costs more than working out the code. A piece that had room
// for as many codes is resized without initializing anything.
void WindowPlan::nextPasses(ColourPlan& piece) {
    const std::int64_t last = std::min<std::int64_t>(passes_, pass_ + kPieceCodes);
    piece.codes.resize(static_cast<std::size_t>(last - pass_));
    PlannedCode* code = piece.codes.data();
    // Locals, so that the stores of the codes need not be read back as the members they might be.
    const std::u16string_view text = text_;
    const Channels base = base_;
    const Channels steps = steps_;
    std::size_t position = position_;
    std::int64_t pass = pass_;
    for (; pass < last; ++pass) {
        const std::size_t units = characterUnits(text, position);
        const std::u16string_view character(text.data() + position, units);
        position += units;
        const auto offset = static_cast<double>(pass);
        const auto red = static_cast<std::int32_t>(steppedChannel(base.red, steps.red, offset));
        const auto green =
            static_cast<std::int32_t>(steppedChannel(base.green, steps.green, offset));
        const auto blue = static_cast<std::int32_t>(steppedChannel(base.blue, steps.blue, offset));
        if (writable(red, green, blue)) {
            // Field by field: GCC builds a whole struct on the stack and copies it, and loading
            // the copy back stalls on the stores just made.
            code->text = character;
            code->colour = pairColour(red, green, blue);
            ++code;
        } else if (goneForGood(red, steps.red) || goneForGood(green, steps.green) ||
                   goneForGood(blue, steps.blue)) {
            pass = passes_;
            break;
        }
    }
    pass_ = pass;
    position_ = position;
    piece.codes.resize(static_cast<std::size_t>(code - piece.codes.data()));
}

}  // namespace markup
