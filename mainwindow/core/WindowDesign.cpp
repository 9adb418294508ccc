/*
 * Builds the window's classic output straight from a gradient design, for designs simple enough
 * for the window to express. The design is presented as a BuilderOwner, so that WindowBuild reads
 * it as it would read a window and the same planning code serves both.
 */
#include "mainwindow/core/WindowDesign.h"

#include <cstdint>

#include "markup/Characters.h"

namespace mainwindow::core {
namespace {

bool windowCovers(const markup::GradientDesign& design) {
    // The count comes first because it guards the two indexed stops.
    return design.stops.size() == 2 && design.stops[0].position == 0 &&
           design.stops[1].position == 1 && design.space == markup::ColourSpace::Rgb &&
           design.steps == 0 && !design.toEnd && !design.skipSpace && !design.compact &&
           !design.perLine;
}

// The window holds a byte as byte + 1.
std::int16_t stored(std::uint8_t byte) {
    return static_cast<std::int16_t>(byte + 1);
}

// The window as the design sets it: gradients on, the stops' colours in the two editors, and
// the text in the input box.
class DesignedWindow : public BuilderOwner {
public:
    // Needs a design with two stops, which windowCovers has checked. Only the text's character
    // count is kept; it sets the passes and divides the colour steps: red 0 to 255 over 5
    // characters gives (256 - 1) / 5 = 51.
    DesignedWindow(const markup::GradientDesign& design, std::u16string_view text)
        : start_(design.stops[0].colour),
          end_(design.stops[1].colour),
          length_(markup::characterCount(text)) {}

    std::u16string gradientCaption() const override { return std::u16string(kGradientsOn); }

    std::int16_t channel(Editor editor, Channel channel) const override {
        const markup::Rgb& colour = editor == Editor::Start ? start_ : end_;
        switch (channel) {
            case Channel::Red:
                return stored(colour.red);
            case Channel::Green:
                return stored(colour.green);
            case Channel::Blue:
                break;
        }
        return stored(colour.blue);
    }

    std::int64_t inputLength() const override { return length_; }

private:
    markup::Rgb start_;
    markup::Rgb end_;
    std::int64_t length_;
};

}  // namespace

// The runs of the build are views into text, so text must outlive it.
std::optional<WindowBuild> windowBuildOf(const markup::GradientDesign& design,
                                         std::u16string_view text) {
    if (!windowCovers(design)) {
        return std::nullopt;
    }
    const DesignedWindow window(design, text);
    const markup::Rgb& start = design.stops[0].colour;
    // Blue goes before green, the order of WindowBuild's parameters.
    return WindowBuild(markup::CodeForm::Classic, window, text, stored(start.red),
                       stored(start.blue), stored(start.green), stored(design.alpha));
}

}  // namespace mainwindow::core
