#include "markup/SrgbBytes.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace markup {

namespace {

// The sRGB curve: linear light to the encoded unit value, and back.
double encoded(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

double decoded(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// The byte worked out with the curve itself: what the table stands for, and what decides
// wherever light lies too near the start of a byte for the table to.
std::uint8_t curveByte(double linear) {
    return byteOfUnit(encoded(std::max(linear, 0.0)));
}

// The table's starts are the curve's inverse at each halfway value, a few units in the last place
// from the light at which the formula's own rounding turns to the next byte. Light within this
// share of a start is given to the formula; anywhere else the two cannot disagree.
constexpr double kNearStart = 0x1p-30;

// Slices of the light from 0 to 1 indexed directly. Two starts of bytes lie at least
// 1 / (255 * 12.92) apart, where the curve is steepest near black, which is more than a slice is
// wide: a slice holds the start of one byte at most, so its bottom byte or the next is the one.
constexpr int kSlices = 4096;

struct Bytes {
    struct Byte {
        // Where the next byte begins, and the light within which this byte needs no formula.
        double next = 0;
        double sureFrom = 0;
        double sureBelow = 0;
    };
    std::array<Byte, 256> bytes{};
    // The byte at the bottom of each slice.
    std::array<std::uint8_t, kSlices> sliceByte{};
};

Bytes tableOfBytes() {
    std::array<double, 257> starts{};
    for (std::size_t byte = 1; byte < 256; ++byte) {
        starts[byte] = decoded((static_cast<double>(byte) - 0.5) / 255.0);
    }
    starts[256] = std::numeric_limits<double>::infinity();
    Bytes table;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        table.bytes[byte] = {starts[byte + 1], starts[byte] + starts[byte] * kNearStart,
                             starts[byte + 1] - starts[byte + 1] * kNearStart};
    }
    std::size_t byte = 0;
    for (std::size_t slice = 0; slice < kSlices; ++slice) {
        const double bottom = static_cast<double>(slice) / kSlices;
        while (bottom >= starts[byte + 1]) {
            ++byte;
        }
        table.sliceByte[slice] = static_cast<std::uint8_t>(byte);
    }
    return table;
}

const Bytes& table() {
    static const Bytes bytes = tableOfBytes();
    return bytes;
}

std::uint8_t byteIn(const Bytes& table, double linear) {
    if (!(linear > 0)) {
        return 0;
    }
    if (linear >= 1) {
        return 255;
    }
    std::size_t byte = table.sliceByte[static_cast<std::size_t>(linear * kSlices)];
    byte += linear >= table.bytes[byte].next ? 1 : 0;
    const Bytes::Byte& found = table.bytes[byte];
    if (linear < found.sureFrom || linear >= found.sureBelow) {
        return curveByte(linear);
    }
    return static_cast<std::uint8_t>(byte);
}

}  // namespace

std::uint8_t srgbByteOfLinear(double linear) {
    return byteIn(table(), linear);
}

Rgb rgbOfLinearLight(double red, double green, double blue) {
    const Bytes& bytes = table();
    return {byteIn(bytes, red), byteIn(bytes, green), byteIn(bytes, blue)};
}

}  // namespace markup
