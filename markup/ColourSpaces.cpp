/*
 * Converts 8-bit sRGB colours to Oklab and HSV and back, the spaces in which a gradient can mix
 * two stops. Each direction works on doubles, with channels as fractions of 255, and only the last
 * step of a conversion back rounds to bytes. The Oklab route also undoes the sRGB transfer curve
 * and passes through cone responses, while HSV works on the encoded values directly. The functions
 * keep no state between calls.
 */
#include "markup/ColourSpaces.h"

#include <algorithm>
#include <cmath>

#include "markup/Colour.h"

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

// Clamping comes before the rounding and the cast, so a channel outside 0 to 1 ends at 0 or 255
// instead of wrapping.
std::uint8_t byteOf(double unit) {
    return static_cast<std::uint8_t>(roundHalfEvenBelow2To51(std::clamp(unit * 255.0, 0.0, 255.0)));
}

// The sRGB transfer function: encoded unit value to linear light and back.
double decoded(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double encoded(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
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

}  // namespace

// White decodes to 1 in each channel and each row of the first matrix sums to 1, so L comes out at
// about 1 and a and b at about 0.
Oklab oklabFromRgb(Rgb colour) {
    const Triple linear{decoded(unitOf(colour.red)), decoded(unitOf(colour.green)),
                        decoded(unitOf(colour.blue))};
    const Triple lms = times(kLinearToLms, linear);
    const Triple lab = times(kLmsToOklab, {std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z)});
    return {lab.x, lab.y, lab.z};
}

Rgb rgbFromOklab(const Oklab& colour) {
    const Triple roots = times(kOklabToLms, {colour.L, colour.a, colour.b});
    // Cubing undoes the cube roots taken in oklabFromRgb and keeps the sign of a negative root.
    const Triple lms{roots.x * roots.x * roots.x, roots.y * roots.y * roots.y,
                     roots.z * roots.z * roots.z};
    const Triple linear = times(kLmsToLinear, lms);
    // A mix of two colours can leave the sRGB range: channels below 0 are cut here, those above 1
    // in byteOf.
    return {byteOf(encoded(std::max(linear.x, 0.0))), byteOf(encoded(std::max(linear.y, 0.0))),
            byteOf(encoded(std::max(linear.z, 0.0)))};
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
    // The two fmod calls bring a hue of either sign into 0 up to but not including 360: -30
    // becomes 330, sector 5.5.
    const double sector = std::fmod(std::fmod(colour.hue, 360.0) + 360.0, 360.0) / 60.0;
    // The middle channel rises and falls between 0 and chroma: hue 90 is sector 1.5, which gives
    // half of chroma.
    const double second = chroma * (1.0 - std::abs(std::fmod(sector, 2.0) - 1.0));
    const double low = colour.value - chroma;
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
    return {byteOf(rgb.x + low), byteOf(rgb.y + low), byteOf(rgb.z + low)};
}

}  // namespace markup
