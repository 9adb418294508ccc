// Gradient passes whose channel value lands exactly on a half only because the product
// step * pass is rounded before the start value is added. Fusing the two into one multiply-add
// skips that rounding, moves the value just off the half and changes the pair. The rows come
// from a sweep in exact rational arithmetic over start, end and length; each names the one
// character whose code the fused arithmetic gets wrong.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "mainwindow/core/FakeOwner.h"
#include "mainwindow/core/WindowBuilders.h"

namespace test_support {
namespace {

using namespace markup;
using namespace mainwindow::core;

struct Row {
    const char* name;
    std::size_t length;
    StoredRgb start;
    StoredRgb end;
    // 1-based, counted in characters of the text "abc...zabc...".
    std::size_t character;
    std::u16string_view game;
    std::u16string_view html;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

std::u16string letters(std::size_t length) {
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i) {
        text.push_back(static_cast<char16_t>(u'a' + i % 26));
    }
    return text;
}

class ExactHalves : public ::testing::TestWithParam<Row> {
protected:
    FakeOwner owner() const {
        return FakeOwner::holding(kGradientsOnCaption, text, GetParam().start, GetParam().end);
    }

    std::u16string text = letters(GetParam().length);
};

TEST_P(ExactHalves, GameMarkup) {
    const Row& row = GetParam();
    const std::u16string markup =
        builtIT(owner(), text, row.start.red, row.start.blue, row.start.green, 256);
    constexpr std::size_t kCodeUnits = 13;  // |cAARRGGBB, one letter, |r
    ASSERT_EQ(markup.size(), row.length * kCodeUnits);
    EXPECT_EQ(markup.substr((row.character - 1) * kCodeUnits, kCodeUnits), row.game);
}

TEST_P(ExactHalves, HtmlMarkup) {
    const Row& row = GetParam();
    const std::u16string markup =
        builtIThtml(owner(), text, row.start.red, row.start.blue, row.start.green, 256);
    constexpr std::size_t kElementUnits = 30;  // <font color='#RRGGBB'>, one letter, </font>
    ASSERT_EQ(markup.size(), row.length * kElementUnits);
    EXPECT_EQ(markup.substr((row.character - 1) * kElementUnits, kElementUnits), row.html);
}

// Stored values are byte + 1; a channel that stays at 1 shows 00.
const Row kRows[] = {
    // 11 + (-10/12) * 9: the product rounds to -7.5, the sum is 3.5 and goes to 4, pair 03.
    {"FallingRedTwelveCharacters",
     12,
     {11, 1, 1},
     {1, 1, 1},
     10,
     u"|cFF030000j|r",
     u"<font color='#030000'>j</font>"},
    {"FallingGreenHalfGoesDownToEven",
     36,
     {1, 240, 1},
     {1, 66, 1},
     34,
     u"|cFF004F00h|r",
     u"<font color='#004F00'>h</font>"},
    {"FallingBlueHalfGoesUpToEven",
     24,
     {1, 1, 231},
     {1, 1, 37},
     19,
     u"|cFF000055s|r",
     u"<font color='#000055'>s</font>"},
    {"SecondBlockOfPasses",
     72,
     {163, 1, 1},
     {49, 1, 1},
     67,
     u"|cFF390000o|r",
     u"<font color='#390000'>o</font>"},
    {"FourthBlockOfPasses",
     300,
     {1, 109, 1},
     {1, 22, 1},
     251,
     u"|cFF002300q|r",
     u"<font color='#002300'>q</font>"},
    {"HalfNextToBlack",
     70,
     {1, 1, 8},
     {1, 1, 1},
     66,
     u"|cFF000001n|r",
     u"<font color='#000001'>n</font>"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ExactHalves, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace test_support
