// The window's gradient plan, for builtIT and builtIThtml with the gradient switch on: one code per
// character, each channel stepping linearly from the start colour towards the end colour by
// (end - start) / n, in runs of one colour. Its values are the window's stored values (byte + 1),
// and a code whose channels do not all lie in 0..256 is left out, its character with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "markup/Colour.h"
#include "markup/ColourPlan.h"

namespace mainwindow::core {

// A stored value, or an alpha index, that a code can write.
inline bool writable(double index) {
    return index >= 0 && index < markup::HexPairTable::kEntries;
}

struct Channels {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const Channels&) const = default;
};

// What the builders read of the window, in the window's order: the gradient switch, then each
// channel's start, end and step (the input's length read for each), then the number of passes,
// the length read once more. A read that fails leaves its value at 0, and a step that fails (a
// text of no characters) stays 0.
struct WindowReading {
    bool gradient = false;
    Channels steps;
    std::int64_t passes = 0;
};

// The plan of the gradient that `reading` holds over `text`, from the stored values `base`, with
// `trans` as its alpha index, which the writer checks. Throws std::bad_alloc alone.
markup::RunPlan gradientRuns(const WindowReading& reading, Channels base, std::u16string_view text,
                             std::int16_t trans);

}  // namespace mainwindow::core
