// Over random texts, colours and transparencies: a gradient of two stops in rgb, with no
// positions, written in the classic form, is what the window's "Build It" writes for the same
// start and end colours, alpha and text, character for character.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "mainwindow/core/FakeOwner.h"
#include "mainwindow/core/WindowBuilders.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace test_support {
namespace {

using namespace markup;
using namespace mainwindow::core;

// Letters, markup characters, whitespace, line breaks, a surrogate pair and lone surrogates.
const std::u16string_view kPieces[] = {u"a",      u"Z",      u" ",           u"\t", u"|",
                                       u"<",      u"\r\n",   u"\r",          u"\n", u"\U0001F600",
                                       u"\xD800", u"\xDC00", u"\xDBFF\xDFFF"};

TEST(GradientWindowProperty, TwoRgbStopsWriteWhatTheWindowWrites) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> piece(0, static_cast<int>(std::size(kPieces)) - 1);
    std::uniform_int_distribution<int> length(0, 300);
    const auto randomColour = [&] {
        return ::markup::Rgb{static_cast<std::uint8_t>(byte(random)),
                             static_cast<std::uint8_t>(byte(random)),
                             static_cast<std::uint8_t>(byte(random))};
    };
    const auto stored = [](std::uint8_t value) { return static_cast<std::int16_t>(value + 1); };

    for (int round = 0; round < 2000; ++round) {
        std::u16string text;
        for (int count = length(random); count > 0; --count) {
            text += kPieces[piece(random)];
        }
        const ::markup::Rgb start = randomColour();
        // Often close to the start, so that long runs of one colour appear too.
        ::markup::Rgb end = randomColour();
        if (round % 3 == 0) {
            end = {static_cast<std::uint8_t>(start.red ^ (end.red & 3)),
                   static_cast<std::uint8_t>(start.green ^ (end.green & 3)), start.blue};
        }
        const auto alpha = static_cast<std::uint8_t>(byte(random));

        Gradient gradient;
        gradient.stops = {start, end};
        gradient.alpha = alpha;
        const StoredRgb from{stored(start.red), stored(start.green), stored(start.blue)};
        const StoredRgb to{stored(end.red), stored(end.green), stored(end.blue)};
        const FakeOwner owner = FakeOwner::holding(kGradientsOnCaption, text, from, to);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << text.size() << " units");
        ASSERT_EQ(writeClassic(gradientPlan(gradient, text)),
                  builtIT(owner, text, from.red, from.blue, from.green, stored(alpha)));
    }
}

}  // namespace
}  // namespace test_support
