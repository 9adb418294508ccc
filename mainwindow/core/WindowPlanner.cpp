#include "WindowPlanner.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "markup/Characters.h"

namespace mainwindow::core {

using markup::characterUnits;
using markup::ColourRun;
using markup::HexPairTable;
using markup::isHighSurrogate;
using markup::PairColour;
using markup::RunPlan;
using markup::steppedChannel;

namespace {

// True when a high surrogate lies among the units, so that some character of them may be two.
// In whole blocks of a fixed count, which the compiler does many units at a time: a long text is
// searched once for every run of its plan.
bool holdsHighSurrogate(std::u16string_view units) {
    constexpr std::size_t kBlock = 32;
    const char16_t* at = units.data();
    const char16_t* const blocksEnd = at + units.size() / kBlock * kBlock;
    for (; at != blocksEnd; at += kBlock) {
        unsigned found = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            found |= static_cast<unsigned>((at[k] & 0xFC00) == 0xD800);
        }
        if (found != 0) {
            return true;
        }
    }
    return std::any_of(at, units.data() + units.size(),
                       [](char16_t unit) { return isHighSurrogate(unit); });
}

// The text a character at a time from its start: pass i codes character i + 1, or nothing once the
// text is used up.
class TextCursor {
public:
    explicit TextCursor(std::u16string_view text) : text_(text) {}

    // The next `passes` characters or as many as are left, and how many those are.
    std::u16string_view take(std::size_t passes, std::size_t& characters) {
        const std::size_t start = position_;
        const std::size_t units = std::min(passes, text_.size() - position_);
        if (!holdsHighSurrogate(text_.substr(position_, units))) {
            position_ += units;
            characters = units;
        } else {
            characters = 0;
            for (; characters < passes && position_ < text_.size(); ++characters) {
                position_ += characterUnits(text_, position_);
            }
        }
        return text_.substr(start, position_ - start);
    }

    // The next `units` units, when there are that many left, and nothing otherwise.
    std::u16string_view ahead(std::size_t units) const {
        return text_.size() - position_ >= units ? text_.substr(position_, units)
                                                 : std::u16string_view();
    }
    void skip(std::size_t units) { position_ += units; }

private:
    std::u16string_view text_;
    std::size_t position_ = 0;
};

// Each channel's value moves monotonically with the pass, so a colour holds for one stretch of
// passes and the passes that can be written are one stretch too: the plan finds where each colour
// ends by searching, a few roundings for a run of any length, instead of rounding every pass.
class WindowPlanner {
public:
    WindowPlanner(const WindowReading& reading, Channels base)
        : base_(base), steps_(reading.steps), passes_(reading.passes) {}

    // Throws std::bad_alloc alone.
    RunPlan plan(std::u16string_view text, std::int16_t trans) const {
        RunPlan plan;
        plan.alpha = trans;
        // A run ends where a channel's value changes within 0..256, at most 256 times a
        // channel, and one run may part at the end of the text.
        constexpr std::int64_t kMostRuns = 3 * 256 + 2;
        plan.runs.reserve(static_cast<std::size_t>(std::min(passes_, kMostRuns)));
        TextCursor cursor(text);
        std::int64_t pass = 0;
        while (pass < passes_) {
            const std::optional<std::int64_t> next = planStep(plan, cursor, pass);
            if (!next) {
                break;
            }
            pass = *next;
        }
        return plan;
    }

private:
    static constexpr std::size_t kBlock = 64;

    // Plans the passes of one step from `pass` on and gives back the pass after them, or nullopt
    // once no later pass can be written. A step is a short block whose colour changes within it,
    // rounded at once; or a run of one colour; or the passes left out until every channel has
    // come into 0..256.
    std::optional<std::int64_t> planStep(RunPlan& plan, TextCursor& cursor,
                                         std::int64_t pass) const {
        const auto block = static_cast<std::size_t>(std::min(passes_ - pass, std::int64_t{kBlock}));
        if (block > 1 && changingBlock(plan, cursor, pass, block)) {
            return pass + static_cast<std::int64_t>(block);
        }
        const Channels colour = at(pass);
        if (writable(colour)) {
            return planRun(plan, cursor, pass, colour);
        }
        if (goneForGood(colour)) {
            return std::nullopt;
        }
        return skipComingIn(cursor, pass);
    }

    // The run of `colour` from `pass` to where the colour changes, which it gives back.
    std::int64_t planRun(RunPlan& plan, TextCursor& cursor, std::int64_t pass,
                         const Channels& colour) const {
        const std::int64_t end = endOf(pass, [&](const Channels& c) { return c == colour; });
        addRun(plan, cursor, static_cast<std::size_t>(end - pass), colour);
        return end;
    }

    // Some channel has yet to come into 0..256: the passes up to where every one has are left
    // out, their characters with them. Gives back the first pass that can be written.
    std::int64_t skipComingIn(TextCursor& cursor, std::int64_t pass) const {
        const std::int64_t end = endOf(pass, [&](const Channels& c) { return comingIn(c); });
        std::size_t characters = 0;
        cursor.take(static_cast<std::size_t>(end - pass), characters);
        return end;
    }

    // A short text changes colour every few characters, where finding each run's end costs more
    // than rounding every pass. So a block of `count` passes (at most kBlock) whose colour
    // changes within it, all of them written, each with a character of one unit, is rounded pass
    // by pass all at once and parted into its runs without a branch per pass. False, having
    // planned nothing, for any other block.
    bool changingBlock(RunPlan& plan, TextCursor& cursor, std::int64_t first,
                       std::size_t count) const {
        const std::u16string_view units = cursor.ahead(count);
        if (units.empty() || holdsHighSurrogate(units)) {
            return false;
        }
        // Each channel moves monotonically, so when the block's first and last passes can be
        // written, every pass between them can.
        const Channels firstColour = at(first);
        const Channels lastColour = at(first + static_cast<std::int64_t>(count) - 1);
        if (!writable(firstColour) || !writable(lastColour) || firstColour == lastColour) {
            return false;
        }
        // Loops of a fixed count without a branch, which the compiler does several passes at a
        // time: the values, then the whole numbers.
        // A block of fewer passes repeats its last values up to kBlock, which changes nothing.
        std::array<double, kBlock> red;
        std::array<double, kBlock> green;
        std::array<double, kBlock> blue;
        const auto from = static_cast<double>(first);
        // A channel that does not move keeps its first value: start + 0 * pass is start.
        const auto fill = [&](std::array<double, kBlock>& values, double start, double step) {
            if (step == 0) {
                values.fill(steppedChannel(start, 0, 0));
                return;
            }
            for (std::size_t j = 0; j < kBlock; ++j) {
                // Exact: a pass with a character of the text lies far below 2^53.
                const double offset = from + static_cast<double>(static_cast<std::int32_t>(j));
                values[j] = steppedChannel(start, step, offset);
            }
        };
        fill(red, base_.red, steps_.red);
        fill(green, base_.green, steps_.green);
        fill(blue, base_.blue, steps_.blue);
        for (std::size_t j = count; j < kBlock; ++j) {
            red[j] = red[count - 1];
            green[j] = green[count - 1];
            blue[j] = blue[count - 1];
        }
        // Each colour as one number, nine bits a channel, so that a change is one comparison.
        std::array<std::uint32_t, kBlock> colours;
        for (std::size_t j = 0; j < kBlock; ++j) {
            colours[j] = static_cast<std::uint32_t>(static_cast<std::int32_t>(red[j])) |
                         static_cast<std::uint32_t>(static_cast<std::int32_t>(green[j])) << 9 |
                         static_cast<std::uint32_t>(static_cast<std::int32_t>(blue[j])) << 18;
        }
        // Where each run of the block starts: every pass is stored as a start, and the count
        // moves on past it only where the colour changes.
        std::array<std::uint16_t, kBlock + 1> starts;
        starts[0] = 0;
        std::size_t runs = 1;
        for (std::size_t j = 1; j < kBlock; ++j) {
            starts[runs] = static_cast<std::uint16_t>(j);
            runs += static_cast<std::size_t>(colours[j] != colours[j - 1]);
        }
        starts[runs] = static_cast<std::uint16_t>(count);
        const auto runOf = [&](std::size_t k) {
            const std::size_t j = starts[k];
            const std::size_t characters = starts[k + 1] - j;
            return ColourRun{
                units.substr(j, characters),
                characters,
                {static_cast<std::uint16_t>(red[j]), static_cast<std::uint16_t>(green[j]),
                 static_cast<std::uint16_t>(blue[j])}};
        };
        // Only the first may join the run before the block; the others are stored through a
        // pointer, which a push_back per run costs several times over.
        appendRun(plan, runOf(0));
        const std::size_t stored = plan.runs.size();
        plan.runs.resize(stored + runs - 1);
        ColourRun* run = plan.runs.data() + stored;
        for (std::size_t k = 1; k < runs; ++k) {
            *run++ = runOf(k);
        }
        cursor.skip(count);
        return true;
    }

    Channels at(std::int64_t pass) const {
        const auto offset = static_cast<double>(pass);
        return {steppedChannel(base_.red, steps_.red, offset),
                steppedChannel(base_.green, steps_.green, offset),
                steppedChannel(base_.blue, steps_.blue, offset)};
    }

    static bool writable(const Channels& c) {
        return core::writable(c.red) && core::writable(c.green) && core::writable(c.blue);
    }

    // Once a channel's value has left 0..256 in the direction it moves, no later pass brings it
    // back; before it has come in, every pass until it does is left out.
    static bool leaves(double index, double step) {
        return (index < 0 && step <= 0) || (index >= HexPairTable::kEntries && step >= 0);
    }
    static bool comes(double index, double step) {
        return (index < 0 && step > 0) || (index >= HexPairTable::kEntries && step < 0);
    }
    bool goneForGood(const Channels& c) const {
        return leaves(c.red, steps_.red) || leaves(c.green, steps_.green) ||
               leaves(c.blue, steps_.blue);
    }
    bool comingIn(const Channels& c) const {
        return comes(c.red, steps_.red) || comes(c.green, steps_.green) ||
               comes(c.blue, steps_.blue);
    }

    // The first pass after `first` whose colour no longer `holds`, or the number of passes, for a
    // test that holds at `first` and, once it fails, fails for every later pass: doubling the
    // distance until it fails, then halving the last step.
    template <class Holds>
    std::int64_t endOf(std::int64_t first, Holds holds) const {
        std::int64_t held = first;
        std::int64_t distance = 1;
        while (distance < passes_ - held && holds(at(held + distance))) {
            held += distance;
            distance = distance <= (passes_ - held) / 2 ? distance * 2 : passes_ - held;
        }
        std::int64_t failed = distance < passes_ - held ? held + distance : passes_;
        while (failed - held > 1) {
            const std::int64_t middle = held + (failed - held) / 2;
            (holds(at(middle)) ? held : failed) = middle;
        }
        return failed;
    }

    static PairColour pairColourOf(const Channels& c) {
        return {static_cast<std::uint16_t>(c.red), static_cast<std::uint16_t>(c.green),
                static_cast<std::uint16_t>(c.blue)};
    }

    // A run of characters that continues the last run, in its colour and right after its text,
    // joins it: a colour may hold across the end of a block.
    static void appendRun(RunPlan& plan, const ColourRun& run) {
        if (!plan.runs.empty()) {
            ColourRun& last = plan.runs.back();
            if (last.colour == run.colour && !last.text.empty() &&
                last.text.data() + last.text.size() == run.text.data()) {
                last.text = {last.text.data(), last.text.size() + run.text.size()};
                last.codes += run.codes;
                return;
            }
        }
        plan.runs.push_back(run);
    }

    static void addRun(RunPlan& plan, TextCursor& cursor, std::size_t passes, const Channels& c) {
        const PairColour colour = pairColourOf(c);
        std::size_t characters = 0;
        const std::u16string_view text = cursor.take(passes, characters);
        if (characters > 0) {
            appendRun(plan, {text, characters, colour});
        }
        if (characters < passes) {
            plan.runs.push_back({{}, passes - characters, colour});
        }
    }

    Channels base_;
    Channels steps_;
    std::int64_t passes_;
};

}  // namespace

RunPlan gradientRuns(const WindowReading& reading, Channels base, std::u16string_view text,
                     std::int16_t trans) {
    return WindowPlanner(reading, base).plan(text, trans);
}

}  // namespace mainwindow::core
