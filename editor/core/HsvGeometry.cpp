/*
 * Converts between RGB bytes, HSV with hue 0..359 and the rest 0..255, and pixel positions on the
 * field and the strip. Positions and steps are clamped, so callers can pass points outside a
 * surface or steps past an end. Vertical positions are turned over, with 255 on the top pixel.
 */
#include "editor/core/HsvGeometry.h"

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

constexpr int kLastHue = 359;
constexpr int kTop = 255;

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// Where `amount` out of `full` lies on `pixels` pixels, the first and last pixel being the two
// ends; a field one pixel long holds everything on that pixel.
int pixelOf(int amount, int full, int pixels) {
    if (pixels <= 1) {
        return 0;
    }
    // Hue 180 on 100 pixels gives 180 * 99 / 359 = 49.6, so pixel 50. amountAt() turns pixel 50
    // into 181: the way back is not exact when pixels are fewer than amounts.
    return rounded(static_cast<double>(amount) * (pixels - 1) / full);
}

int amountAt(int pixel, int full, int pixels) {
    if (pixels <= 1) {
        return 0;
    }
    const int inside = std::clamp(pixel, 0, pixels - 1);
    return rounded(static_cast<double>(inside) * full / (pixels - 1));
}

}  // namespace

Hsv hsvOf(RgbBytes colour, int hueOfGrey) {
    const int highest = std::max({colour.red, colour.green, colour.blue});
    const int lowest = std::min({colour.red, colour.green, colour.blue});
    const int spread = highest - lowest;
    // A grey has no hue, so the caller supplies one. Returning here also avoids dividing by zero
    // below, for black as well.
    if (spread == 0) {
        return {hueOfGrey, 0, highest};
    }
    const int saturation = rounded(static_cast<double>(kTop) * spread / highest);
    double sixths = 0;
    if (highest == colour.red) {
        sixths = static_cast<double>(colour.green - colour.blue) / spread;
    } else if (highest == colour.green) {
        sixths = 2.0 + static_cast<double>(colour.blue - colour.red) / spread;
    } else {
        sixths = 4.0 + static_cast<double>(colour.red - colour.green) / spread;
    }
    int hue = rounded(sixths * 60.0);
    // Reds leaning to blue come out negative: (255, 0, 128) gives -30, which becomes 330.
    hue = ((hue % 360) + 360) % 360;
    return {hue, saturation, highest};
}

// Hue 30 with saturation and value 255 gives chroma 255 and second 127.5, so (255, 128, 0).
// Rounding waits until lowest is added, so each channel is rounded once.
RgbBytes rgbOf(Hsv colour) {
    const double value = colour.value;
    const double chroma = value * colour.saturation / kTop;
    const double sixths = static_cast<double>(colour.hue % 360) / 60.0;
    const double second = chroma * (1.0 - std::fabs(std::fmod(sixths, 2.0) - 1.0));
    const double lowest = value - chroma;
    double red = 0, green = 0, blue = 0;
    switch (static_cast<int>(sixths)) {
        case 0:
            red = chroma, green = second;
            break;
        case 1:
            red = second, green = chroma;
            break;
        case 2:
            green = chroma, blue = second;
            break;
        case 3:
            green = second, blue = chroma;
            break;
        case 4:
            red = second, blue = chroma;
            break;
        default:
            red = chroma, blue = second;
            break;
    }
    return {rounded(red + lowest), rounded(green + lowest), rounded(blue + lowest)};
}

FieldPoint pointOfHueSaturation(int hue, int saturation, int width, int height) {
    return {pixelOf(std::clamp(hue, 0, kLastHue), kLastHue, width),
            pixelOf(kTop - std::clamp(saturation, 0, kTop), kTop, height)};
}

Hsv hueSaturationAt(FieldPoint point, int width, int height, int value) {
    return {amountAt(point.x, kLastHue, width), kTop - amountAt(point.y, kTop, height), value};
}

int yOfValue(int value, int height) {
    return pixelOf(kTop - std::clamp(value, 0, kTop), kTop, height);
}

int valueAt(int y, int height) {
    return kTop - amountAt(y, kTop, height);
}

// The hue stops at its ends instead of wrapping: 355 plus 10 gives 359.
Hsv steppedHueSaturation(Hsv colour, int hueStep, int saturationStep) {
    return {std::clamp(colour.hue + hueStep, 0, kLastHue),
            std::clamp(colour.saturation + saturationStep, 0, kTop), colour.value};
}

int steppedValue(int value, int step) {
    return std::clamp(value + step, 0, kTop);
}

}  // namespace editor
