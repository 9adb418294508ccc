#include "editor/core/Centring.h"

#include <cmath>
#include <limits>

#include "editor/core/RoundHalfEven.h"

namespace editor {

namespace {

// Converting a double outside the int32 range to int32 is undefined behaviour, and odd
// rectangles or metrics (a zero twips per pixel gives infinity) can produce one. Such a
// position cannot be on any screen, so saturating it loses nothing a user could see.
std::int32_t toPixel(double coordinate) {
    if (std::isnan(coordinate)) {
        return 0;
    }
    const double rounded = roundHalfEvenInAnyMode(coordinate);
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (rounded <= kLowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= kHighest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

// Sizes are taken in double so that a frame wider than int32 can hold does not overflow.
double widthOf(OuterRect r) {
    return static_cast<double>(r.right) - static_cast<double>(r.left);
}
double heightOf(OuterRect r) {
    return static_cast<double>(r.bottom) - static_cast<double>(r.top);
}

}  // namespace

ScreenPoint centreOverOwner(OuterRect owner, OuterRect dialog) {
    const double x = widthOf(owner) / 2.0 + owner.left - widthOf(dialog) / 2.0;
    const double y = heightOf(owner) / 2.0 + owner.top - heightOf(dialog) / 2.0;
    return {toPixel(x), toPixel(y)};
}

ScreenPoint centreOnScreen(ScreenMetricsTwips screen, OuterRect dialog) {
    const double x = screen.widthTwips / screen.twipsPerPixelX / 2.0 - widthOf(dialog) / 2.0;
    const double y = screen.heightTwips / screen.twipsPerPixelY / 2.0 - heightOf(dialog) / 2.0;
    return {toPixel(x), toPixel(y)};
}

}  // namespace editor
