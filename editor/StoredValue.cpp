/*
 * Reads a channel or a colour from a QVariant, giving nothing when it holds no number or one out
 * of range. Both readers round first and check the range afterwards, so 0.6 is accepted as channel
 * 1.
 */
#include "editor/StoredValue.h"

#include "editor/core/RoundHalfEven.h"

#include <cmath>
#include <limits>

namespace editor {
namespace {

// Booleans, strings and everything else that is not held as a number are not numbers here,
// even where QVariant would convert them.
bool holdsNumber(const QVariant& stored) {
    switch (stored.typeId()) {
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
            return true;
        default:
            return false;
    }
}

std::optional<double> storedWholeNumber(const QVariant& stored) {
    if (!holdsNumber(stored)) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // NaN must stop here: it would pass the range checks below, whose comparisons are all false
    // for it, and reach an undefined cast.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return roundHalfEvenInAnyMode(value);
}

}  // namespace

std::optional<std::int16_t> storedChannelValue(const QVariant& stored) {
    const std::optional<double> value = storedWholeNumber(stored);
    if (!value || *value < 1.0 || *value > 256.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*value);
}

// Accepts the signed and the unsigned reading of the same 32 bits, from -2147483648 to 4294967295.
std::optional<std::uint32_t> storedColorValue(const QVariant& stored) {
    const std::optional<double> value = storedWholeNumber(stored);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    if (*value < 0.0) {
        // Casting a negative double straight to unsigned is undefined. Going through int32 keeps
        // the bits, so -1 becomes 0xFFFFFFFF.
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(*value));
    }
    return static_cast<std::uint32_t>(*value);
}

}  // namespace editor
