// libFuzzer target for the reading of typed read-out texts: the input bytes are taken as
// UTF-16 code units (little-endian pairs; an odd last byte is dropped), so every code unit,
// NUL and lone surrogates included, reaches readNumber and typedChannelValue. Where the standard
// library has std::from_chars for double, the strtod fallback must read every text alike.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "editor/core/NumericReading.h"
#include "editor/core/RoundHalfEven.h"
#include "editor/core/TypedEntry.h"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool sameReading(const editor::NumericReading& a, const editor::NumericReading& b) {
    return a.outOfRange == b.outOfRange && a.value == b.value &&
           std::signbit(a.value) == std::signbit(b.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }

    const editor::NumericReading reading = editor::readNumber(text);
    // A reading is always a usable number; one that does not fit says so and reads 0.
    check(std::isfinite(reading.value));
    check(!reading.outOfRange || reading.value == 0.0);

    // Blanks, tabs and line feeds are ignored wherever they stand.
    std::u16string squeezed;
    for (char16_t unit : text) {
        if (unit != u' ' && unit != u'\t' && unit != u'\n') {
            squeezed.push_back(unit);
        }
    }
    check(sameReading(editor::readNumber(squeezed), reading));

    // A carriage return can never continue a number, so appending one changes nothing.
    check(sameReading(editor::readNumber(text + u'\r'), reading));

#if defined(__cpp_lib_to_chars)
    // The strtod fallback, for standard libraries without std::from_chars for double, reads
    // every text as std::from_chars does.
    check(sameReading(editor::readNumber(text, editor::decimalToDoubleStrtod), reading));
#endif

    const std::optional<std::int16_t> sliderValue = editor::typedChannelValue(text);
    const double v = reading.value;
    const bool accepted = !text.empty() && !reading.outOfRange && v > 0.0 && v < 256.0 &&
                          editor::roundHalfEvenInAnyMode(v + 1.0) <= 256.0;
    check(sliderValue.has_value() == accepted);
    if (sliderValue) {
        check(*sliderValue >= 1 && *sliderValue <= 256);
        check(*sliderValue == editor::roundHalfEvenInAnyMode(v + 1.0));
    }
    return 0;
}
