#include "mainwindow/core/WindowBuilders.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "markup/ColourPlan.h"
#include "markup/Writers.h"

#include "WindowPlanner.h"

namespace mainwindow::core {

using markup::CodeForm;
using markup::RunPlan;
using markup::writeRuns;
using markup::writtenLength;

namespace {

// Skip-on-failure mode of the window's builders: their work is divided into units, and a unit in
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

double stepOver(std::int16_t start, std::int16_t end, std::int64_t count) {
    if (count == 0) {
        throw UnitFailure();
    }
    return static_cast<double>(end - start) / static_cast<double>(count);
}

WindowReading readWindow(const BuilderOwner& owner) noexcept {
    WindowReading reading;
    // A caption that cannot be read never compares equal, so it means solid mode.
    runUnit([&] { reading.gradient = owner.gradientCaption() == kGradientsOn; });
    if (!reading.gradient) {
        return reading;
    }
    const auto stepOf = [&](Channel channel, double& step) {
        std::int16_t start = 0;
        std::int16_t end = 0;
        runUnit([&] { start = owner.channel(Editor::Start, channel); });
        runUnit([&] { end = owner.channel(Editor::End, channel); });
        runUnit([&] { step = stepOver(start, end, owner.inputLength()); });
    };
    stepOf(Channel::Red, reading.steps.red);
    stepOf(Channel::Green, reading.steps.green);
    stepOf(Channel::Blue, reading.steps.blue);
    runUnit([&] { reading.passes = std::max<std::int64_t>(owner.inputLength(), 0); });
    return reading;
}

// Solid mode: one code around the whole text, when its channels can be written. Throws
// std::bad_alloc alone.
RunPlan solidPlan(std::u16string_view text, std::int16_t Red, std::int16_t blue, std::int16_t green,
                  std::int16_t trans) {
    RunPlan plan;
    plan.alpha = trans;
    if (writable(Red) && writable(green) && writable(blue)) {
        plan.runs.push_back({text,
                             1,
                             {static_cast<std::uint16_t>(Red), static_cast<std::uint16_t>(green),
                              static_cast<std::uint16_t>(blue)}});
    }
    return plan;
}

// The window's build in a string of its own: what builtIT and builtIThtml share. A failure to
// allocate the string leaves the result empty. The string is filled with zeros before it is
// written: appending the codes through a buffer instead writes each unit once but costs more in
// the parting of the runs than the filling does.
std::u16string builtString(const WindowBuild& build) noexcept {
    std::u16string output;
    runUnit([&] {
        std::u16string built(build.size(), u'\0');
        build.writeTo(built);
        output = std::move(built);
    });
    return output;
}

}  // namespace

std::u16string builtIT(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                       std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    return builtString(WindowBuild(CodeForm::Classic, owner, text, Red, blue, green, trans));
}

std::u16string builtIThtml(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                           std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    return builtString(WindowBuild(CodeForm::Html, owner, text, Red, blue, green, trans));
}

// The plan and its length are one unit: a failure in it (no memory, a length beyond a size_t)
// leaves the build empty.
WindowBuild::WindowBuild(CodeForm form, const BuilderOwner& owner, std::u16string_view text,
                         std::int16_t Red, std::int16_t blue, std::int16_t green,
                         std::int16_t trans) noexcept
    : form_(form) {
    const WindowReading reading = readWindow(owner);
    runUnit([&] {
        RunPlan plan =
            reading.gradient
                ? gradientRuns(reading, {double(Red), double(green), double(blue)}, text, trans)
                : solidPlan(text, Red, blue, green, trans);
        const std::size_t size = writtenLength(form, plan);
        plan_ = std::move(plan);
        size_ = size;
    });
}

void WindowBuild::writeTo(std::span<char16_t> storage) const noexcept {
    if (storage.size() == size_) {
        writeRuns(form_, plan_, storage);
    }
}

}  // namespace mainwindow::core
