#include "editor/core/TypedEntry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using editor::typedChannelValue;

struct TypedCase {
    const char* name;
    std::u16string_view text;
    std::optional<std::int16_t> sliderValue;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedChannelValueTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedChannelValueTest, AsksForByteOnePastTheReading) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(typedChannelValue(c.text), c.sliderValue);
}

std::string caseName(const testing::TestParamInfo<TypedCase>& info) {
    return info.param.name;
}

constexpr std::nullopt_t kRefused = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, TypedChannelValueTest,
    testing::Values(
        TypedCase{"ZeroIsRefused", u"0", kRefused}, TypedCase{"TopByte", u"255", 256},
        TypedCase{"ByteBeyondTop", u"256", kRefused}, TypedCase{"Hex", u"&HFF", 256},
        TypedCase{"LeadingBlank", u" 12", 13}, TypedCase{"BlankBetweenDigits", u"1 2", 13},
        TypedCase{"TrailingLetters", u"12abc", 13},
        // v + 1 is rounded: 3.5 and 4.5 both go to the even 4, 1.5 to 2.
        TypedCase{"HalfRoundsUpToEven", u"2.5", 4}, TypedCase{"HalfRoundsDownToEven", u"3.5", 4},
        TypedCase{"SmallHalf", u"0.5", 2}, TypedCase{"SmallFractionIsAccepted", u"0.4", 1},
        TypedCase{"TinyPositive", u"1e-300", 1}, TypedCase{"TopHalfRoundsToEven", u"255.5", 256},
        TypedCase{"Negative", u"-5", kRefused}, TypedCase{"Word", u"abc", kRefused},
        TypedCase{"ExponentBeyondTop", u"1e3", kRefused}, TypedCase{"Empty", u"", kRefused},
        TypedCase{"OnlyBlanks", u"   ", kRefused}, TypedCase{"StartText", u"1", 2},
        TypedCase{"NegativeZero", u"-0", kRefused}, TypedCase{"HexBeyondTop", u"&H100", kRefused},
        TypedCase{"OutOfRangeDecimal", u"1e400", kRefused},
        TypedCase{"OutOfRangeHex", u"&H100000000", kRefused},
        TypedCase{"BelowDoubleRangeReadsZero", u"1e-400", kRefused}),
    caseName);

// v between 255.5 and 256 passes the strict bounds but v + 1 rounds to 257, which no slider
// takes; it is refused like 256.
INSTANTIATE_TEST_SUITE_P(AboveTopHalf, TypedChannelValueTest,
                         testing::Values(TypedCase{"JustBelowTopHalf", u"255.4999", 256},
                                         TypedCase{"JustAboveTopHalf", u"255.5001", kRefused},
                                         TypedCase{"CloseBelowTheBound", u"255.99", kRefused},
                                         TypedCase{"LargestBelowTheBound", u"255.99999999999997",
                                                   kRefused}),
                         caseName);

TEST(TypedChannelValueKeyByKeyTest, TypingHexOneKeyAtATimeStopsAtFifteen) {
    // The read-out's texts at each key release while &HFF is typed. Once &HF has set the
    // slider to 16, the read-out is rewritten to 15, and the last F lands after that.
    EXPECT_EQ(typedChannelValue(u"&"), kRefused);
    EXPECT_EQ(typedChannelValue(u"&H"), kRefused);
    EXPECT_EQ(typedChannelValue(u"&HF"), 16);
    EXPECT_EQ(typedChannelValue(u"15F"), 16);
}

}  // namespace
