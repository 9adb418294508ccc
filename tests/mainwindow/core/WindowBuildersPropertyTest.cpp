// Over random texts and colours: one game code per character with eight hex digits, every value
// between its channel's start and end, and HTML tags carrying the same colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/core/FakeOwner.h"
#include "mainwindow/core/WindowBuilders.h"
#include "markup/Characters.h"

namespace test_support {
namespace {

using namespace markup;
using namespace mainwindow::core;

// Pieces a random text is made of: letters, markup characters, a line break, a surrogate pair
// and lone surrogates.
const std::u16string_view kPieces[] = {u"a",      u"Z",      u" ",           u"|",  u"<",
                                       u"&",      u"\r\n",   u"\r",          u"\n", u"\U0001F600",
                                       u"\xD800", u"\xDC00", u"\xDBFF\xDFFF"};

// Draws 0 to 40 pieces, which is not the number of characters: a lone high surrogate followed by a
// lone low one joins into a pair, and a line break piece may hold two characters. The characters
// are therefore counted from the finished text. An empty text is possible too.
std::u16string randomText(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::u16string text;
    for (std::size_t count = length(random); count > 0; --count) {
        text += kPieces[piece(random)];
    }
    return text;
}

// Lower-case digits give -1, so reading a code also checks that its digits are upper case.
int hexValue(char16_t digit) {
    constexpr std::u16string_view digits = u"0123456789ABCDEF";
    const auto found = digits.find(digit);
    return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

// Reads two upper-case hex digits at `at` as a stored channel value (byte + 1); -1 if not hex.
int storedValueAt(std::u16string_view markup, std::size_t at) {
    // Neither index is checked here; the caller makes sure first that the code is long enough.
    const int high = hexValue(markup[at]);
    const int low = hexValue(markup[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low + 1;
}

bool between(int value, std::int16_t start, std::int16_t end) {
    // A channel may fall as well as rise from start to end, so the bounds are sorted first. Both
    // ends count as inside.
    return value >= std::min(start, end) && value <= std::max(start, end);
}

// The results are views into the text, which must outlive them. A lone surrogate is kept as a
// character of its own.
std::vector<std::u16string_view> charactersOf(std::u16string_view text) {
    std::vector<std::u16string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t units = characterUnits(text, at);
        characters.push_back(text.substr(at, units));
        at += units;
    }
    return characters;
}

TEST(BuilderProperty, GradientCodesStayWithinEachChannelsRange) {
    // The fixed seed makes a failure repeatable with the same standard library. Another library
    // may draw other values, as the standard leaves the distributions' method open.
    std::mt19937 random(20240601);
    // Stored values 1 to 256 stand for the bytes 0 to 255. Zero is left out because the builders
    // write no digits for it, which would shift the offsets read below.
    std::uniform_int_distribution<int> stored(1, 256);
    const auto randomColour = [&] {
        return StoredRgb{static_cast<std::int16_t>(stored(random)),
                         static_cast<std::int16_t>(stored(random)),
                         static_cast<std::int16_t>(stored(random))};
    };

    for (int round = 0; round < 500; ++round) {
        const std::u16string text = randomText(random);
        const StoredRgb start = randomColour();
        const StoredRgb end = randomColour();
        const auto trans = static_cast<std::int16_t>(stored(random));
        const FakeOwner owner = FakeOwner::holding(kGradientsOnCaption, text, start, end);
        // The builders take red, blue, green, unlike the field order of StoredRgb. Passing the
        // start colour itself keeps the values between start and end.
        const std::u16string game = builtIT(owner, text, start.red, start.blue, start.green, trans);
        const std::u16string html =
            builtIThtml(owner, text, start.red, start.blue, start.green, trans);
        SCOPED_TRACE(::testing::PrintToString(text));

        std::size_t gameAt = 0;
        std::size_t htmlAt = 0;
        for (const std::u16string_view character : charactersOf(text)) {
            const std::u16string_view code = std::u16string_view(game).substr(gameAt);
            // A code is "|c", eight digits, the character and "|r", so 12 units besides the
            // character. This must stop the test on failure, since the reads below index into the
            // code.
            ASSERT_GE(code.size(), 12 + character.size());
            ASSERT_EQ(code.substr(0, 2), u"|c");
            const int alpha = storedValueAt(code, 2);
            const int red = storedValueAt(code, 4);
            const int green = storedValueAt(code, 6);
            const int blue = storedValueAt(code, 8);
            ASSERT_EQ(alpha, trans);
            ASSERT_TRUE(between(red, start.red, end.red)) << red;
            ASSERT_TRUE(between(green, start.green, end.green)) << green;
            ASSERT_TRUE(between(blue, start.blue, end.blue)) << blue;
            ASSERT_EQ(code.substr(10, character.size()), character);
            ASSERT_EQ(code.substr(10 + character.size(), 2), u"|r");
            gameAt += 12 + character.size();

            // The expected tag reuses the six colour digits of the game code, skipping alpha at
            // offset 2, so the two outputs are checked against each other instead of against a
            // second calculation.
            const std::u16string tag = u"<font color='#" + std::u16string(code.substr(4, 6)) +
                                       u"'>" + std::u16string(character) + u"</font>";
            ASSERT_EQ(std::u16string_view(html).substr(htmlAt, tag.size()), tag);
            htmlAt += tag.size();
        }
        // Both positions must end exactly at the end of the output, so nothing may follow the last
        // character. For an empty text this requires both results to be empty.
        EXPECT_EQ(gameAt, game.size());
        EXPECT_EQ(htmlAt, html.size());
    }
}

}  // namespace
}  // namespace test_support
