/*
 * Checks the table that turns a stored index into two upper-case hex digits, and the reader that
 * goes from hex digits to a colour. Indexes are shifted by one: index n holds the digits of byte n
 * - 1, index 0 holds an empty text, and an index outside 0 to 256 holds nothing. Rows cover the
 * edges, then a loop decodes each of the 256 byte entries.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "markup/Colour.h"

namespace markup {
namespace {

struct PairRow {
    const char* name;
    std::int64_t index;
    // An empty text and no value differ here: index 0 is held and reads as empty, while 257 is not
    // held at all.
    std::optional<std::u16string_view> digits;
};

void PrintTo(const PairRow& row, std::ostream* os) {
    *os << row.name;
}

class HexPairs : public ::testing::TestWithParam<PairRow> {};

TEST_P(HexPairs, HoldTheDigitsOfIndexMinusOne) {
    const HexPairTable table;
    EXPECT_EQ(table.pair(GetParam().index), GetParam().digits);
    // The static check has to agree with the lookup, also for index 0, whose text is empty.
    EXPECT_EQ(HexPairTable::holds(GetParam().index), GetParam().digits.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HexPairs,
    ::testing::Values(PairRow{"ZeroIsEmpty", 0, u""}, PairRow{"OneIsByteZero", 1, u"00"},
                      PairRow{"Two", 2, u"01"}, PairRow{"LastSingleDigit", 16, u"0F"},
                      PairRow{"FirstTwoDigits", 17, u"10"}, PairRow{"Middle", 128, u"7F"},
                      PairRow{"AboveMiddle", 129, u"80"}, PairRow{"TopIsFF", 256, u"FF"},
                      PairRow{"MinusOneFails", -1, std::nullopt},
                      PairRow{"OneAboveTopFails", 257, std::nullopt},
                      PairRow{"Int16MaxFails", 32767, std::nullopt},
                      PairRow{"Int16MinFails", -32768, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HexPairTable, EveryStoredValueReadsBackAsItsByteInUpperCase) {
    const HexPairTable table;
    constexpr std::u16string_view digits = u"0123456789ABCDEF";
    for (std::int64_t index = 1; index <= 256; ++index) {
        const auto pair = table.pair(index);
        ASSERT_TRUE(pair.has_value()) << index;
        ASSERT_EQ(pair->size(), 2u) << index;
        const auto high = digits.find((*pair)[0]);
        const auto low = digits.find((*pair)[1]);
        // A lower-case or foreign character is not found in the digits, and the assertion stops
        // the test before npos enters the sum below.
        ASSERT_NE(high, std::u16string_view::npos) << index;
        ASSERT_NE(low, std::u16string_view::npos) << index;
        // Index 129 reads as 80, so 8 * 16 + 0 = 128, which is the index less one.
        EXPECT_EQ(static_cast<std::int64_t>(high * 16 + low), index - 1);
    }
}

TEST(HexDigits, ColourOfSixAndEightDigits) {
    // With eight digits the first pair is the alpha; with six the alpha becomes FF. Digits of
    // either case are read.
    EXPECT_EQ(readHexColour(u"80FF0a1B", 8), (Argb{0x80, {0xFF, 0x0A, 0x1B}}));
    EXPECT_EQ(readHexColour(u"FF0a1B", 6), (Argb{0xFF, {0xFF, 0x0A, 0x1B}}));
    EXPECT_EQ(readHexColour(u"FF0a1G", 6), std::nullopt);
}

}  // namespace
}  // namespace markup
