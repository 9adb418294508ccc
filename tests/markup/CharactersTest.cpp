/*
 * Checks characterCount on UTF-16 text, where a high surrogate followed directly by a low one
 * counts once and any other unit counts by itself. Small rows fix the expected numbers by hand.
 * Random texts then compare the count with a walk that steps by characterUnits, so the two
 * functions have to agree on where each character ends.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "markup/Characters.h"

namespace markup {
namespace {

struct CountRow {
    const char* name;
    std::u16string_view text;
    std::int64_t characters;
};

// GoogleTest finds this overload through the row's namespace and prints the name in a failure.
void PrintTo(const CountRow& row, std::ostream* os) {
    *os << row.name;
}

class CharacterCount : public ::testing::TestWithParam<CountRow> {};

TEST_P(CharacterCount, CountsSurrogatePairsOnce) {
    EXPECT_EQ(characterCount(GetParam().text), GetParam().characters);
}

// HighHighLowIsTwo shows the pairing rule: the first D800 has no low half after it and counts
// alone, the second joins DC00, which makes 2.
INSTANTIATE_TEST_SUITE_P(Texts, CharacterCount,
                         ::testing::Values(CountRow{"Empty", u"", 0}, CountRow{"Plain", u"abc", 3},
                                           CountRow{"LineBreakIsTwo", u"a\r\nb", 4},
                                           CountRow{"PairIsOne", u"\U0001F600", 1},
                                           CountRow{"PairsBetweenLetters",
                                                    u"a\U0001F600b\U00020000", 4},
                                           CountRow{"LoneHighIsOne", u"a\xD800", 2},
                                           CountRow{"LoneLowIsOne", u"\xDC00z", 2},
                                           CountRow{"LowThenHighIsTwo", u"\xDC00\xD800", 2},
                                           CountRow{"HighHighLowIsTwo", u"\xD800\xD800\xDC00", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Long texts, whose pairs fall anywhere in the blocks the count takes at once and across their
// edges, against the characters walked one by one.
TEST(CharacterCountLong, CountsWhatAWalkCounts) {
    std::mt19937 random(24);
    // Both ends of the high and the low range, so a bound that is off by one shows up. Four of the
    // seven units are surrogates, which makes pairs and lone halves frequent.
    const char16_t units[] = {u'a', u'\r', u'\n', 0xD800, 0xDBFF, 0xDC00, 0xDFFF};
    std::uniform_int_distribution<std::size_t> unit(0, std::size(units) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 300);
    for (int round = 0; round < 500; ++round) {
        std::u16string text(length(random), u'a');
        for (char16_t& each : text) {
            each = units[unit(random)];
        }
        std::int64_t walked = 0;
        // The walk ends only because characterUnits moves on by at least one unit.
        for (std::size_t at = 0; at < text.size(); at += characterUnits(text, at)) {
            ++walked;
        }
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << text.size() << " units");
        ASSERT_EQ(characterCount(text), walked);
    }
}

}  // namespace
}  // namespace markup
