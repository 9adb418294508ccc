// UTF-8 lengths against a plain encoder that writes every code point out, lone surrogates as
// U+FFFD.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "markup/Characters.h"

namespace test_support {
namespace {

using namespace markup;

using namespace std::literals;

std::string plainUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t point = text[at];
        // The length is checked before the next unit is read, so a high surrogate that ends the
        // text falls to the branch below.
        if (point >= 0xD800 && point <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of at then
            // skips the low half, which would otherwise be written again as U+FFFD.
            point = 0x10000 + ((point - 0xD800) << 10) + (text[at + 1] - 0xDC00);
            ++at;
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            // U+FFFD takes three bytes, so D800 DBFF DFFF counts 3 for the first unit and 4 for
            // the pair after it.
            point = 0xFFFD;
        }
        if (point < 0x80) {
            bytes += static_cast<char>(point);
        } else if (point < 0x800) {
            bytes += static_cast<char>(0xC0 | (point >> 6));
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            bytes += static_cast<char>(0xE0 | (point >> 12));
            bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (point >> 18));
            bytes += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return bytes;
}

struct Row {
    const char* name;
    std::u16string_view text;
    std::size_t bytes;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class Utf8Rows : public ::testing::TestWithParam<Row> {};

// Both counts are held to a number given in the row, so the encoder that the random test relies on
// is itself checked.
TEST_P(Utf8Rows, CountsWhatTheEncoderWrites) {
    EXPECT_EQ(utf8Bytes(GetParam().text), GetParam().bytes);
    EXPECT_EQ(plainUtf8(GetParam().text).size(), GetParam().bytes);
}

// Rows sit on both sides of the limits 0x80 and 0x800. The sv literal keeps the NUL inside its
// text, where a conversion from a plain pointer would stop after the a.
const Row kRows[] = {
    {"Empty", u"", 0},
    {"AsciiAndNul", u"a\0|"sv, 3},
    {"ClassicCodeForOneCharacter", u"|cFF000000a|r", 13},
    {"TopOfOneByte", u"\x7F", 1},
    {"BottomOfTwoBytes", u"\x80", 2},
    {"TopOfTwoBytes", u"\x7FF", 2},
    {"BottomOfThreeBytes", u"\x800", 3},
    {"TopOfTheBmp", u"\xFFFF", 3},
    {"SurrogatePairIsFour", u"\U0001F600", 4},
    {"LoneHighSurrogateIsReplacementCharacter", u"\xD800", 3},
    {"LoneLowSurrogateIsReplacementCharacter", u"\xDC00", 3},
    {"LowBeforeHighIsTwoReplacements", u"\xDC00\xD800", 6},
    {"HighHighLowIsReplacementAndPair", u"\xD800\xDBFF\xDFFF", 7},
};

INSTANTIATE_TEST_SUITE_P(Lengths, Utf8Rows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Length, MatchesThePlainEncoderOnRandomUnits) {
    // The fixed seed gives the same texts on each run with the same library, so a reported round
    // can be reproduced.
    std::mt19937 random(99);
    // Every range of the encoding, surrogates weighted up so that pairs and lone halves mix.
    const char16_t starts[] = {0x0, 0x70, 0x7F0, 0xD7F0, 0xD800, 0xDC00, 0xDFF0, 0xFFF0};
    std::uniform_int_distribution<std::size_t> range(0, std::size(starts) - 1);
    std::uniform_int_distribution<int> offset(0, 0x3FF);
    std::uniform_int_distribution<std::size_t> length(0, 30);
    for (int round = 0; round < 20000; ++round) {
        std::u16string text;
        for (std::size_t count = length(random); count > 0; --count) {
            const int start = starts[range(random)];
            // A block of 32 units can cross a limit: 0x7F0 reaches 0x80F, with 0x800 inside. The
            // cap serves 0xFFF0, where an offset of 31 would give 0x1000F and the cast would wrap
            // it to 0x000F.
            text += static_cast<char16_t>(std::min(0xFFFF, start + offset(random) % 32));
        }
        ASSERT_EQ(utf8Bytes(text), plainUtf8(text).size()) << "round " << round;
    }
}

}  // namespace
}  // namespace test_support
