/*
 * Checks both directions of the colour packing: a table of 32-bit values is split by SplitColorRef
 * into red, green and blue, and colorValueFromBytes is checked against literal values. The last
 * test chains the two, so a packed colour has to split back into the bytes it was made from. Red
 * is the lowest byte, and blue is the signed quotient by 65536, which is why it can leave the
 * range 0 to 255.
 */
#include "editor/core/ChannelTriple.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using editor::ChannelTriple;
using editor::colorValueFromBytes;
using editor::SplitColorRef;

struct SplitCase {
    const char* name;
    // Unsigned so that rows can spell bit patterns with the top bit set in hex; the test casts
    // them to the signed type that SplitColorRef receives.
    std::uint32_t colorValue;
    ChannelTriple expected;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitColorRefTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitColorRefTest, SplitsIntoRedGreenBlue) {
    const SplitCase& c = GetParam();
    const ChannelTriple split = SplitColorRef(static_cast<std::int32_t>(c.colorValue));
    EXPECT_EQ(split.red, c.expected.red);
    EXPECT_EQ(split.green, c.expected.green);
    EXPECT_EQ(split.blue, c.expected.blue);
}

// For example, 0xFEFEFEFE is -16843010 when signed; divided by 65536 that is about -257.004, so
// blue is -257, while red and green stay plain bytes of 254.
INSTANTIATE_TEST_SUITE_P(
    Values, SplitColorRefTest,
    testing::Values(
        SplitCase{"Mixed", 0x00FF8040u, {64, 128, 255}}, SplitCase{"Black", 0u, {0, 0, 0}},
        SplitCase{"White", 0x00FFFFFFu, {255, 255, 255}},
        // Colours with a top byte other than 0 give a blue that is no byte.
        SplitCase{"InitialCustomColour", 0xFEFEFEFEu, {254, 254, -257}},
        SplitCase{"SignBitOnly", 0x80000000u, {0, 0, -32768}},
        SplitCase{"LargestPositive", 0x7FFFFFFFu, {255, 255, 32767}},
        // Truncation toward zero, not flooring: these quotients lie just below -32767, -1, 0.
        SplitCase{"SystemColourReference", 0x80000005u, {5, 0, -32767}},
        SplitCase{"JustBelowMinusOne", 0xFFFEFFFFu, {255, 255, -1}},
        SplitCase{"MinusOne", 0xFFFFFFFFu, {255, 255, 0}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(ColorValueFromBytesTest, PlacesRedLowThenGreenThenBlue) {
    EXPECT_EQ(colorValueFromBytes(1, 0, 0), 0x00000001u);
    EXPECT_EQ(colorValueFromBytes(0, 8, 0), 0x00000800u);
    EXPECT_EQ(colorValueFromBytes(0, 0, 255), 0x00FF0000u);
    EXPECT_EQ(colorValueFromBytes(255, 255, 255), 0x00FFFFFFu);
    EXPECT_EQ(colorValueFromBytes(4, 0, 0), 0x00000004u);
}

// Steps of 17 reach both 0 and 255, giving 16 levels a channel and 4096 colours.
TEST(ColorValueFromBytesTest, SplitsBackIntoTheSameBytes) {
    for (int red = 0; red <= 255; red += 17) {
        for (int green = 0; green <= 255; green += 17) {
            for (int blue = 0; blue <= 255; blue += 17) {
                const ChannelTriple split =
                    SplitColorRef(static_cast<std::int32_t>(colorValueFromBytes(red, green, blue)));
                ASSERT_EQ(split.red, red);
                ASSERT_EQ(split.green, green);
                ASSERT_EQ(split.blue, blue);
            }
        }
    }
}

}  // namespace
