// The colour spaces a gradient can be interpolated in besides the sRGB bytes themselves:
// Björn Ottosson's Oklab, a perceptual space where a straight line between two colours keeps an
// even lightness instead of passing through a muddy grey, and HSV, where hue turns round a circle.
// Conversions back to bytes clamp to the sRGB gamut and round halves to even.
#pragma once

#include "markup/Colour.h"

namespace markup {

enum class ColourSpace { Rgb, Oklab, Hsv };

// L is the lightness, 0 for black and 1 for white; a and b run from green to red and from blue
// to yellow.
struct Oklab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// hue in degrees, 0 (inclusive) to 360 (exclusive); saturation and value from 0 to 1.
struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

Oklab oklabFromRgb(Rgb colour);
Rgb rgbFromOklab(const Oklab& colour);

Hsv hsvFromRgb(Rgb colour);
Rgb rgbFromHsv(const Hsv& colour);

}  // namespace markup
