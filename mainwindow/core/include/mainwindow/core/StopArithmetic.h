// The arithmetic of a stop bar, the strip a gradient designer shows its stops on: positions to
// pixels and back, which handle a pixel hits, the strip's colours as the gradient will be
// written, and the edits of the stops (add, remove, move, insert, reverse, spread evenly). Every
// edit keeps the stops in order of position and gives back where the edited stop ended up.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "markup/Colour.h"
#include "markup/GradientDesign.h"

namespace mainwindow::core {

// The strip's pixels: `width` of them from `left`; position 0 is the first, 1 the last.
struct StripGeometry {
    int left = 0;
    int width = 1;
};

// Clamped to 0..1 and on a whole thousandth.
double positionAtPixel(const StripGeometry& strip, int x);
int pixelOfPosition(const StripGeometry& strip, double position);

// The stop whose handle centre is nearest to x, if that is at most `reach` pixels away; of stops
// on one pixel, the last, which is drawn on top.
std::optional<std::size_t> stopAtPixel(const std::vector<markup::DesignStop>& stops,
                                       const StripGeometry& strip, int x, int reach);

// The colour of each pixel of a strip `width` pixels wide: pixel i shows what character i of a
// text of `width` characters gets with the last character on the last colour, in the design's
// colour space.
std::vector<markup::Rgb> stripColours(const markup::GradientDesign& design, int width);

// The colour the design gives at `position`, read from a strip of 1001 pixels, as if it had no
// steps.
markup::Rgb colourAtPosition(const markup::GradientDesign& design, double position);

// `position` moved by `hundredths` and put on a whole hundredth, clamped to 0..1.
double nudgedPosition(double position, int hundredths);

// Added and moved stops are put on the nearest thousandth, as positionAtPixel gives them.
// A new stop after those at or before `position`; nullopt when the design holds kMaxStops.
std::optional<std::size_t> addStop(std::vector<markup::DesignStop>& stops, double position,
                                   markup::Rgb colour);

// A new stop halfway between stop `index` and the next one, in the colour found there; after
// the last stop, halfway between the one before and the last. Nullopt when full.
std::optional<std::size_t> insertAfter(markup::GradientDesign& design, std::size_t index);

// False, changing nothing, for the last stop left or an index past the end.
bool removeStop(std::vector<markup::DesignStop>& stops, std::size_t index);

// Stop `index` at `position` (clamped to 0..1), past any stop it crosses.
std::size_t moveStop(std::vector<markup::DesignStop>& stops, std::size_t index, double position);

// Each position p becomes 1 - p and the order turns round; stop `index` is then at the index
// given back.
std::size_t reverseStops(std::vector<markup::DesignStop>& stops, std::size_t index);

// The stops, in their order, at k / (n - 1); a lone stop at 0.
void spreadEvenly(std::vector<markup::DesignStop>& stops);

}  // namespace mainwindow::core
