/*
 * Reads the text as a number, refuses it outside the open range 0 to 256, then shifts and rounds
 * it.
 */
#include "editor/core/TypedEntry.h"

#include "editor/core/NumericReading.h"
#include "editor/core/RoundHalfEven.h"

namespace editor {

std::optional<std::int16_t> typedChannelValue(std::u16string_view readoutText) {
    if (readoutText.empty()) {
        return std::nullopt;
    }
    const NumericReading reading = readNumber(readoutText);
    if (reading.outOfRange || !(reading.value > 0.0 && reading.value < 256.0)) {
        return std::nullopt;
    }
    // Adding 1 before rounding changes which neighbour is even: 0.5 becomes 1.5 and gives 2, not
    // 1.
    const double sliderValue = roundHalfEvenInAnyMode(reading.value + 1.0);
    // Between 255.5 and 256 the sum rounds to 257, which the slider would refuse.
    if (sliderValue > 256.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(sliderValue);
}

}  // namespace editor
