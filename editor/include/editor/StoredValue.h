// What a stored property value of the colour editor stands for when its property set is loaded.
// A container may hand back anything under a name; only a number of the right range counts, and
// any other value is taken as if the property were not stored at all.
#pragma once

#include <QVariant>

#include <cstdint>
#include <optional>

namespace editor {

// A slider value from 1 to 256. A fractional number is first rounded to the nearest whole
// number, halves to even, as a conversion to 16 bits does.
std::optional<std::int16_t> storedChannelValue(const QVariant& stored);

// A colour value: a whole number that fits 32 bits, read as signed or unsigned (0x80000005 may
// come back as -2147483643), rounded like a channel value when it is fractional.
std::optional<std::uint32_t> storedColorValue(const QVariant& stored);

}  // namespace editor
