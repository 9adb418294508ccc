/*
 * Converts between pixels of a gradient strip and positions from 0 to 1, computes the strip's
 * colours, and edits the list of stops. The searches in addStop and moveStop need the list sorted
 * by position, and the edits here keep it so. Those that insert, move or reverse give back an
 * index, since the stop a caller holds may have a new one afterwards.
 */
#include "mainwindow/core/StopArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mainwindow::core {

using markup::DesignStop;
using markup::Gradient;
using markup::gradientColours;
using markup::GradientDesign;
using markup::gradientOf;
using markup::kMaxStops;
using markup::PairColour;
using markup::positionWritten;
using markup::Rgb;

namespace {

// One pixel for each thousandth with both ends included: position 0.25 falls on pixel 250 and
// position 1 on pixel 1000.
constexpr int kSamplePixels = 1001;

Rgb rgbOf(const PairColour& colour) {
    // Gradient plans made from bytes hold each byte + 1.
    return {static_cast<std::uint8_t>(colour.red - 1), static_cast<std::uint8_t>(colour.green - 1),
            static_cast<std::uint8_t>(colour.blue - 1)};
}

}  // namespace

double positionAtPixel(const StripGeometry& strip, int x) {
    // A strip of one pixel would divide by zero below.
    if (strip.width <= 1) {
        return 0;
    }
    // No hand places a stop finer than a thousandth: the position is kept as the thousandth the
    // designer shows and copies.
    const double position = static_cast<double>(x - strip.left) / (strip.width - 1);
    return positionWritten(std::clamp(position, 0.0, 1.0));
}

int pixelOfPosition(const StripGeometry& strip, double position) {
    return strip.left +
           static_cast<int>(std::lround(std::clamp(position, 0.0, 1.0) * (strip.width - 1)));
}

std::optional<std::size_t> stopAtPixel(const std::vector<DesignStop>& stops,
                                       const StripGeometry& strip, int x, int reach) {
    std::optional<std::size_t> nearest;
    int nearestDistance = reach + 1;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        const int distance = std::abs(pixelOfPosition(strip, stops[k].position) - x);
        // With <=, the later of two equally near stops wins, so of several stops on one pixel the
        // last is found.
        if (distance <= nearestDistance && distance <= reach) {
            nearest = k;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<Rgb> stripColours(const GradientDesign& design, int width) {
    if (width <= 0 || design.stops.empty()) {
        return {};
    }
    Gradient gradient = gradientOf(design);
    // Set whatever the design says, so the strip does not depend on the design's own toEnd.
    gradient.toEnd = true;
    const std::vector<PairColour> colours = gradientColours(gradient, width);
    std::vector<Rgb> strip;
    strip.reserve(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        // One stop is one solid colour for the whole strip.
        strip.push_back(rgbOf(colours.size() == 1 ? colours.front() : colours[x]));
    }
    return strip;
}

// The design needs at least one stop: without one stripColours gives an empty strip, and the index
// into it is not checked. Each call computes all the sample pixels.
Rgb colourAtPosition(const GradientDesign& design, double position) {
    // A stop added where the design is in steps takes the colour of the smooth gradient, so
    // that adding it changes none of the colours between the stops around it.
    GradientDesign smooth = design;
    smooth.steps = 0;
    const std::vector<Rgb> strip = stripColours(smooth, kSamplePixels);
    return strip[static_cast<std::size_t>(
        pixelOfPosition(StripGeometry{0, kSamplePixels}, position))];
}

// Rounds to a whole hundredth before it steps: 0.337 nudged by 1 goes to 0.34 and then 0.35.
double nudgedPosition(double position, int hundredths) {
    return std::clamp((std::round(position * 100) + hundredths) / 100, 0.0, 1.0);
}

std::optional<std::size_t> addStop(std::vector<DesignStop>& stops, double position, Rgb colour) {
    if (stops.size() >= kMaxStops) {
        return std::nullopt;
    }
    position = positionWritten(std::clamp(position, 0.0, 1.0));
    const auto at = std::upper_bound(
        stops.begin(), stops.end(), position,
        [](double wanted, const DesignStop& stop) { return wanted < stop.position; });
    // Taken before the insertion, which may invalidate the iterator. A new stop goes after those
    // at its own position: 0.5 added to 0, 0.5, 1 gets index 2.
    const auto index = static_cast<std::size_t>(at - stops.begin());
    stops.insert(at, DesignStop{position, colour});
    return index;
}

std::optional<std::size_t> insertAfter(GradientDesign& design, std::size_t index) {
    const std::vector<DesignStop>& stops = design.stops;
    if (index >= stops.size()) {
        return std::nullopt;
    }
    // The new stop goes halfway to the next one, or for the last stop halfway back to the one
    // before: with 0, 0.5, 1, both index 1 and index 2 give 0.75. A single stop gets the new one
    // at its own position.
    double position = stops[index].position;
    if (index + 1 < stops.size()) {
        position = (position + stops[index + 1].position) / 2;
    } else if (index > 0) {
        position = (stops[index - 1].position + position) / 2;
    }
    // Sampled before the insertion, while the design still has only its old stops.
    const Rgb colour = colourAtPosition(design, position);
    return addStop(design.stops, position, colour);
}

bool removeStop(std::vector<DesignStop>& stops, std::size_t index) {
    // The last stop stays, so a list that had a stop never becomes empty here.
    if (stops.size() <= 1 || index >= stops.size()) {
        return false;
    }
    stops.erase(stops.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// The index must be valid; it is not checked.
std::size_t moveStop(std::vector<DesignStop>& stops, std::size_t index, double position) {
    DesignStop moved = stops[index];
    const double from = moved.position;
    moved.position = positionWritten(std::clamp(position, 0.0, 1.0));
    if (moved.position == from) {
        return index;
    }
    // Taken out before the search, so that the place found is already the index in the finished
    // list.
    stops.erase(stops.begin() + static_cast<std::ptrdiff_t>(index));
    // Moving right it goes past the stops at its new position, moving left it stays before them:
    // a stop moved onto another does not jump over it.
    const auto at =
        moved.position > from
            ? std::upper_bound(
                  stops.begin(), stops.end(), moved.position,
                  [](double wanted, const DesignStop& stop) { return wanted < stop.position; })
            : std::lower_bound(
                  stops.begin(), stops.end(), moved.position,
                  [](const DesignStop& stop, double wanted) { return stop.position < wanted; });
    const auto newIndex = static_cast<std::size_t>(at - stops.begin());
    stops.insert(at, moved);
    return newIndex;
}

// Mirroring the positions as well keeps the list sorted: 0, 0.3, 1 becomes 0, 0.7, 1. The index
// follows its stop, 0 of three becoming 2; one past the end counts as the last.
std::size_t reverseStops(std::vector<DesignStop>& stops, std::size_t index) {
    std::reverse(stops.begin(), stops.end());
    for (DesignStop& stop : stops) {
        stop.position = 1 - stop.position;
    }
    return stops.empty() ? 0 : stops.size() - 1 - std::min(index, stops.size() - 1);
}

void spreadEvenly(std::vector<DesignStop>& stops) {
    const std::size_t n = stops.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Three stops get 0, 0.5 and 1. A single stop is set apart because it would divide zero by
        // zero.
        stops[k].position = n == 1 ? 0.0 : static_cast<double>(k) / static_cast<double>(n - 1);
    }
}

}  // namespace mainwindow::core
