#include "markup/WindowBuilders.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "markup/Characters.h"
#include "markup/Colour.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace markup {

namespace {

// Skip-on-failure mode of the markup builders: their work is divided into units, and a unit in
// which anything fails is abandoned whole while the next unit runs. Nothing is reported.
// Thrown inside a unit for a failure that is not an exception of its own (a division by zero).
class UnitFailure : public std::exception {
public:
    const char* what() const noexcept override { return "markup unit failed"; }
};

// Runs one unit. A unit computes into locals and assigns or appends only as its last act, so a
// throw anywhere before leaves the builder's state as it was.
template <class Unit>
void runUnit(Unit&& unit) noexcept {
    try {
        unit();
    } catch (...) {
        // The unit is skipped; the builder goes on with the next one.
    }
}

// The window's colour plan: with the gradient switch off, one code around the whole text; with it
// on, one code per character, each channel stepping linearly from ColorControl1 towards
// ColorControl2 by (end - start) / n. builtIT and builtIThtml write this plan.
// Red, blue, green are the start colour's stored values in that order, trans the alpha index.
// Skip-on-failure: a read of the owner that fails leaves its value at 0, a step that fails (a
// text of no characters) stays 0, and a code whose channels do not all lie in 0..256 is left out,
// its character with it. The plan keeps trans as its alpha; whether that can be written is the
// writer's check.
//
// A gradient over a long text has a code per character, so the plan comes in pieces of at most
// kPieceCodes codes that a writer takes one after the other, each small enough to stay in cache.
class WindowPlan {
public:
    static constexpr std::size_t kPieceCodes = 256;
    // Passes checked at once for a colour that does not change.
    static constexpr std::int64_t kSteadyBlock = 64;

    // Makes every read of the owner, the length for the pass loop last.
    WindowPlan(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
               std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept;

    // Replaces `piece` with the next codes of the plan (its alpha included); false once the plan
    // is used up.
    bool next(ColourPlan& piece);

    // At most how many codes, and how many units of text in all, the pieces hold.
    std::size_t codesAtMost() const;
    std::size_t textUnitsAtMost() const { return text_.size(); }

private:
    struct Channels {
        double red = 0;
        double green = 0;
        double blue = 0;
    };

    void nextPasses(ColourPlan& piece);

    std::u16string_view text_;
    std::int16_t trans_;
    bool gradient_ = false;
    Channels base_;
    Channels steps_;
    // Gradient: the passes to make, the next pass and the position of its character. Solid: one
    // pass, the code around the whole text, when its channels can be written.
    std::int64_t passes_ = 0;
    std::int64_t pass_ = 0;
    std::size_t position_ = 0;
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
    const auto rounded = [&](double start, double step, std::int64_t at) {
        return static_cast<std::int32_t>(steppedChannel(start, step, static_cast<double>(at)));
    };
    while (pass < last) {
        const std::int64_t blockEnd = std::min<std::int64_t>(last, pass + kSteadyBlock);
        // Each channel moves monotonically with the pass, so a block whose first and last passes
        // round to one colour holds that colour throughout: it needs no rounding per pass. A long
        // text's colour stays for thousands of characters.
        const auto red = rounded(base.red, steps.red, pass);
        const auto green = rounded(base.green, steps.green, pass);
        const auto blue = rounded(base.blue, steps.blue, pass);
        if (writable(red, green, blue) && red == rounded(base.red, steps.red, blockEnd - 1) &&
            green == rounded(base.green, steps.green, blockEnd - 1) &&
            blue == rounded(base.blue, steps.blue, blockEnd - 1)) {
            const PairColour colour = pairColour(red, green, blue);
            for (; pass < blockEnd; ++pass) {
                const std::size_t units = characterUnits(text, position);
                code->text = std::u16string_view(text.data() + position, units);
                code->colour = colour;
                ++code;
                position += units;
            }
            continue;
        }
        for (; pass < blockEnd; ++pass) {
            const std::size_t units = characterUnits(text, position);
            const std::u16string_view character(text.data() + position, units);
            position += units;
            const auto passRed = rounded(base.red, steps.red, pass);
            const auto passGreen = rounded(base.green, steps.green, pass);
            const auto passBlue = rounded(base.blue, steps.blue, pass);
            if (writable(passRed, passGreen, passBlue)) {
                // Field by field: GCC builds a whole struct on the stack and copies it, and
                // loading the copy back stalls on the stores just made.
                code->text = character;
                code->colour = pairColour(passRed, passGreen, passBlue);
                ++code;
            } else if (goneForGood(passRed, steps.red) || goneForGood(passGreen, steps.green) ||
                       goneForGood(passBlue, steps.blue)) {
                pass = passes_;
                break;
            }
        }
    }
    pass_ = pass;
    position_ = position;
    piece.codes.resize(static_cast<std::size_t>(code - piece.codes.data()));
}

// Writing the window's plan in one form, piece by piece: what builtIT and builtIThtml share.
// The pass loop is one unit: a failure in it (no memory) leaves the result empty.
std::u16string buildWindow(CodeForm form, const BuilderOwner& owner, std::u16string_view text,
                           std::int16_t Red, std::int16_t blue, std::int16_t green,
                           std::int16_t trans) noexcept {
    std::u16string output;
    WindowPlan plan(owner, text, Red, blue, green, trans);
    runUnit([&] {
        std::u16string built;
        built.reserve(longestCodes(form, plan.codesAtMost(), plan.textUnitsAtMost()));
        ColourPlan piece;
        while (plan.next(piece)) {
            appendCodes(built, form, piece);
        }
        output = std::move(built);
    });
    return output;
}

}  // namespace

std::u16string builtIT(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                       std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    return buildWindow(CodeForm::Classic, owner, text, Red, blue, green, trans);
}

std::u16string builtIThtml(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                           std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    return buildWindow(CodeForm::Html, owner, text, Red, blue, green, trans);
}

}  // namespace markup
