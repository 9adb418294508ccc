// The forms a colour argument may take, and what is refused.
#include <gtest/gtest.h>

#include <optional>

#include "cli/ColourArgument.h"

namespace {

using markup::Argb;

// Passes each spelling to readColourArgument with 0x40 as the second argument and compares the
// whole optional, so a refused form must come back as nullopt and not as some fallback colour.
struct ColourRow {
    const char* name;
    const char* argument;
    std::optional<Argb> colour;
};

TEST(ColourArgumentTest, ReadsHexFormsAndNames) {
    // With 0x40 passed in, each expected alpha shows its source: "FFD700" takes 0x40 from the
    // call, "80102030" brings its own 0x80, and "#00ABCDEF" keeps 0x00, so a zero alpha still
    // counts as given.
    const ColourRow rows[]{
        {"hash and six digits", "#1a2B3c", Argb{0x40, {0x1A, 0x2B, 0x3C}}},
        {"six digits", "FFD700", Argb{0x40, {0xFF, 0xD7, 0x00}}},
        {"eight digits keep their alpha", "80102030", Argb{0x80, {0x10, 0x20, 0x30}}},
        {"hash and eight digits", "#00ABCDEF", Argb{0x00, {0xAB, 0xCD, 0xEF}}},
        {"name", "orange", Argb{0x40, {0xFF, 0xA5, 0x00}}},
        {"name in capitals", "SkyBlue", Argb{0x40, {0x87, 0xCE, 0xEB}}},
        {"grey and gray", "grey", Argb{0x40, {0x80, 0x80, 0x80}}},
        {"css green is not lime", "green", Argb{0x40, {0x00, 0x80, 0x00}}},
        {"five digits", "#12345", std::nullopt},
        {"seven digits", "1234567", std::nullopt},
        {"not hex", "#12345G", std::nullopt},
        {"hash before a name", "#red", std::nullopt},
        {"unknown name", "blurple", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const ColourRow& row : rows) {
        EXPECT_EQ(cli::readColourArgument(row.argument, 0x40), row.colour) << row.name;
    }
}

}  // namespace
