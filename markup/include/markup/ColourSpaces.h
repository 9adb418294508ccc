// The colour spaces a gradient can be interpolated in besides the sRGB bytes themselves:
// Björn Ottosson's Oklab, a perceptual space where a straight line between two colours keeps an
// even lightness instead of passing through a muddy grey, and OkLCh, the same as lightness, chroma
// and hue; CIELAB and CIE LCh with the D50 white, as CSS writes lab() and lch(); HSV and HSL,
// where the hue turns round a circle. Conversions back to bytes clamp each channel to 0..1 and
// round halves to even.
#pragma once

#include "markup/Colour.h"

namespace markup {

enum class ColourSpace { Rgb, Oklab, Hsv, Oklch, Lab, Lch, Hsl };

// Whether the space has a hue that turns round a circle between two stops.
bool hasHue(ColourSpace space);

// Which way round the circle a hue turns between two stops. Shorter takes the arc of at most 180
// degrees. Longer takes the other arc, the whole circle for two equal hues.
enum class HueDirection { Shorter, Longer };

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

// Lightness as in Oklab, chroma (the distance from the grey axis) and hue in degrees, 0 to 360.
// A grey has chroma 0 and hue 0.
struct Oklch {
    double L = 0;
    double C = 0;
    double h = 0;
};

// CIELAB with the D50 white: L from 0 for black to 100 for white.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// CIELAB as lightness, chroma and hue in degrees; a grey has chroma 0 and hue 0.
struct Lch {
    double L = 0;
    double C = 0;
    double h = 0;
};

// hue in degrees, 0 (inclusive) to 360 (exclusive); saturation and lightness from 0 to 1.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

Oklab oklabFromRgb(Rgb colour);
Rgb rgbFromOklab(const Oklab& colour);

Hsv hsvFromRgb(Rgb colour);
Rgb rgbFromHsv(const Hsv& colour);

Oklch oklchFromRgb(Rgb colour);
Rgb rgbFromOklch(const Oklch& colour);

Lab labFromRgb(Rgb colour);
Rgb rgbFromLab(const Lab& colour);

Lch lchFromRgb(Rgb colour);
Rgb rgbFromLch(const Lch& colour);

Hsl hslFromRgb(Rgb colour);
Rgb rgbFromHsl(const Hsl& colour);

}  // namespace markup
