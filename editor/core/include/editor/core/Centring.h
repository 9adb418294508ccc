// Where the colour dialog's top-left corner goes when it is centred over its owner window or
// on the screen: the arithmetic of the centring, apart from any window system.
#pragma once

#include <cstdint>

namespace editor {

// A window's outer frame in screen pixels; right and bottom lie one past the last pixel.
struct OuterRect {
    std::int32_t left, top, right, bottom;
};

struct ScreenPoint {
    std::int32_t x, y;
};

// The screen's size in twips and the twips per pixel in each direction.
struct ScreenMetricsTwips {
    double widthTwips, heightTwips;
    float twipsPerPixelX, twipsPerPixelY;
};

// x = owner width / 2 + owner left - dialog width / 2 and y likewise with heights and tops,
// in floating point, each rounded to the nearest pixel with halves to even. Nothing is clamped
// to the screen: a dialog larger than its owner may come out partly off screen.
ScreenPoint centreOverOwner(OuterRect owner, OuterRect dialog);

// x = screen width in twips / twips per pixel / 2 - dialog width / 2 and y likewise; the
// screen's origin is taken as (0, 0). Rounded as centreOverOwner. Metrics that give no number
// (a zero width over zero twips per pixel) place that coordinate at 0.
ScreenPoint centreOnScreen(ScreenMetricsTwips screen, OuterRect dialog);

}  // namespace editor
