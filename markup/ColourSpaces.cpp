#include "markup/ColourSpaces.h"

#include <algorithm>
#include <cmath>

#include "markup/Colour.h"
#include "markup/SrgbBytes.h"

namespace markup {

namespace {

struct Triple {
    double x = 0;
    double y = 0;
    double z = 0;
};

double unitOf(std::uint8_t byte) {
    return static_cast<double>(byte) / 255.0;
}

// The sRGB transfer function: encoded unit value to linear light.
double decoded(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

Triple times(const double (&m)[3][3], const Triple& v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Linear sRGB to the cone responses (M1), and the cube roots of those to Oklab (M2).
constexpr double kLinearToLms[3][3] = {{0.4122214708, 0.5363325363, 0.0514459929},
                                       {0.2119034982, 0.6806995451, 0.1073969566},
                                       {0.0883024619, 0.2817188376, 0.6299787005}};
constexpr double kLmsToOklab[3][3] = {{0.2104542553, 0.7936177850, -0.0040720468},
                                      {1.9779984951, -2.4285922050, 0.4505937099},
                                      {0.0259040371, 0.7827717662, -0.8086757660}};
// Their inverses, as published with them.
constexpr double kOklabToLms[3][3] = {{1.0, 0.3963377774, 0.2158037573},
                                      {1.0, -0.1055613458, -0.0638541728},
                                      {1.0, -0.0894841775, -1.2914855480}};
constexpr double kLmsToLinear[3][3] = {{4.0767416621, -3.3077115913, 0.2309699292},
                                       {-1.2684380046, 2.6097574011, -0.3413193965},
                                       {-0.0041960863, -0.7034186147, 1.7076147010}};

// Linear sRGB to CIE XYZ with the D65 white and back, in the exact ratios CSS Color 4 gives them.
constexpr double kLinearToXyz[3][3] = {{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                                       {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                                       {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}};
constexpr double kXyzToLinear[3][3] = {{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                                       {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                                       {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}};
// The Bradford adaptation from the D65 white to D50 and back.
constexpr double kD65ToD50[3][3] = {
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}};
constexpr double kD50ToD65[3][3] = {
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124}};
// The D50 white from its chromaticity x = 0.3457, y = 0.3585.
constexpr Triple kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// Below this share of the white CIELAB's cube root turns into a straight line.
constexpr double kLabEpsilon = 216.0 / 24389;
constexpr double kLabKappa = 24389.0 / 27;

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

Triple linearOf(Rgb colour) {
    return {decoded(unitOf(colour.red)), decoded(unitOf(colour.green)),
            decoded(unitOf(colour.blue))};
}

// Out of gamut a channel of linear light may fall below 0, where the curve has no meaning; it
// comes out black in that channel either way.
Rgb rgbOfLinear(const Triple& linear) {
    return rgbOfLinearLight(linear.x, linear.y, linear.z);
}

bool isGrey(Rgb colour) {
    return colour.red == colour.green && colour.green == colour.blue;
}

// A hue in degrees from 0 (inclusive) to 360 (exclusive).
double wrappedHue(double degrees) {
    const double hue = std::fmod(degrees, 360.0);
    return hue < 0 ? hue + 360.0 : hue;
}

// Chroma and hue of an opponent pair; a grey's a and b are left over from rounding in the
// matrices, so it gets none of either.
Triple polarOf(double lightness, double a, double b, bool grey) {
    if (grey) {
        return {lightness, 0, 0};
    }
    return {lightness, std::hypot(a, b), wrappedHue(std::atan2(b, a) * kDegreesPerRadian)};
}

Triple opponentOf(double lightness, double chroma, double hue) {
    const double radians = hue / kDegreesPerRadian;
    return {lightness, chroma * std::cos(radians), chroma * std::sin(radians)};
}

// The colour of a hue on the sides of the RGB cube, `chroma` from the grey `low`.
Rgb rgbOfHue(double hue, double chroma, double low) {
    const double sector = wrappedHue(hue) / 60.0;
    const double second = chroma * (1.0 - std::abs(std::fmod(sector, 2.0) - 1.0));
    Triple rgb;
    switch (static_cast<int>(sector)) {
        case 0:
            rgb = {chroma, second, 0};
            break;
        case 1:
            rgb = {second, chroma, 0};
            break;
        case 2:
            rgb = {0, chroma, second};
            break;
        case 3:
            rgb = {0, second, chroma};
            break;
        case 4:
            rgb = {second, 0, chroma};
            break;
        default:
            rgb = {chroma, 0, second};
            break;
    }
    return {byteOfUnit(rgb.x + low), byteOfUnit(rgb.y + low), byteOfUnit(rgb.z + low)};
}

}  // namespace

bool hasHue(ColourSpace space) {
    switch (space) {
        case ColourSpace::Hsv:
        case ColourSpace::Oklch:
        case ColourSpace::Lch:
        case ColourSpace::Hsl:
            return true;
        case ColourSpace::Rgb:
        case ColourSpace::Oklab:
        case ColourSpace::Lab:
            break;
    }
    return false;
}

Oklab oklabFromRgb(Rgb colour) {
    const Triple lms = times(kLinearToLms, linearOf(colour));
    const Triple lab = times(kLmsToOklab, {std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z)});
    return {lab.x, lab.y, lab.z};
}

Rgb rgbFromOklab(const Oklab& colour) {
    const Triple roots = times(kOklabToLms, {colour.L, colour.a, colour.b});
    const Triple lms{roots.x * roots.x * roots.x, roots.y * roots.y * roots.y,
                     roots.z * roots.z * roots.z};
    return rgbOfLinear(times(kLmsToLinear, lms));
}

Hsv hsvFromRgb(Rgb colour) {
    const double red = unitOf(colour.red);
    const double green = unitOf(colour.green);
    const double blue = unitOf(colour.blue);
    const double value = std::max({red, green, blue});
    const double chroma = value - std::min({red, green, blue});
    // A grey returns early because the divisions below need a chroma and a value above 0. Its hue
    // of 0 is only a filler.
    if (chroma == 0) {
        return {0, 0, value};
    }
    double sector = 0;
    if (value == red) {
        // Adding 6 keeps hues just below red positive: bytes 255, 0, 128 give about -0.5, then
        // 5.5, a hue near 330.
        sector = std::fmod((green - blue) / chroma + 6.0, 6.0);
    } else if (value == green) {
        sector = (blue - red) / chroma + 2.0;
    } else {
        sector = (red - green) / chroma + 4.0;
    }
    return {sector * 60.0, chroma / value, value};
}

Rgb rgbFromHsv(const Hsv& colour) {
    const double chroma = colour.value * colour.saturation;
    return rgbOfHue(colour.hue, chroma, colour.value - chroma);
}

Oklch oklchFromRgb(Rgb colour) {
    const Oklab lab = oklabFromRgb(colour);
    const Triple lch = polarOf(lab.L, lab.a, lab.b, isGrey(colour));
    return {lch.x, lch.y, lch.z};
}

Rgb rgbFromOklch(const Oklch& colour) {
    const Triple lab = opponentOf(colour.L, colour.C, colour.h);
    return rgbFromOklab({lab.x, lab.y, lab.z});
}

Lab labFromRgb(Rgb colour) {
    const Triple xyz = times(kD65ToD50, times(kLinearToXyz, linearOf(colour)));
    const auto f = [](double share) {
        return share > kLabEpsilon ? std::cbrt(share) : (kLabKappa * share + 16) / 116;
    };
    const double fx = f(xyz.x / kD50White.x);
    const double fy = f(xyz.y / kD50White.y);
    const double fz = f(xyz.z / kD50White.z);
    if (isGrey(colour)) {
        return {116 * fy - 16, 0, 0};
    }
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Rgb rgbFromLab(const Lab& colour) {
    const double fy = (colour.L + 16) / 116;
    const double fx = colour.a / 500 + fy;
    const double fz = fy - colour.b / 200;
    const auto share = [](double f) {
        const double cube = f * f * f;
        return cube > kLabEpsilon ? cube : (116 * f - 16) / kLabKappa;
    };
    const double y = colour.L > kLabKappa * kLabEpsilon ? fy * fy * fy : colour.L / kLabKappa;
    const Triple xyz{share(fx) * kD50White.x, y * kD50White.y, share(fz) * kD50White.z};
    return rgbOfLinear(times(kXyzToLinear, times(kD50ToD65, xyz)));
}

Lch lchFromRgb(Rgb colour) {
    const Lab lab = labFromRgb(colour);
    const Triple lch = polarOf(lab.L, lab.a, lab.b, isGrey(colour));
    return {lch.x, lch.y, lch.z};
}

Rgb rgbFromLch(const Lch& colour) {
    const Triple lab = opponentOf(colour.L, colour.C, colour.h);
    return rgbFromLab({lab.x, lab.y, lab.z});
}

Hsl hslFromRgb(Rgb colour) {
    const double high = unitOf(std::max({colour.red, colour.green, colour.blue}));
    const double low = unitOf(std::min({colour.red, colour.green, colour.blue}));
    const double lightness = (high + low) / 2;
    const double chroma = high - low;
    if (chroma == 0) {
        return {0, 0, lightness};
    }
    // The hue is HSV's; only the other two measure the colour differently.
    return {hsvFromRgb(colour).hue, chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

Rgb rgbFromHsl(const Hsl& colour) {
    const double chroma = (1 - std::abs(2 * colour.lightness - 1)) * colour.saturation;
    return rgbOfHue(colour.hue, chroma, colour.lightness - chroma / 2);
}

}  // namespace markup
