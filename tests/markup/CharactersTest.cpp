#include <gtest/gtest.h>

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

void PrintTo(const CountRow& row, std::ostream* os) {
    *os << row.name;
}

class CharacterCount : public ::testing::TestWithParam<CountRow> {};

TEST_P(CharacterCount, CountsSurrogatePairsOnce) {
    EXPECT_EQ(characterCount(GetParam().text), GetParam().characters);
}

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

}  // namespace
}  // namespace markup
