// The designer's Build through the window's planner: for every design the window's gradient
// covers it writes the bytes markup's own design writer writes (random colours, alpha and texts of
// the characters the builders treat apart), and every other design is left to that writer.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "mainwindow/core/WindowDesign.h"
#include "markup/GradientDesign.h"

namespace mainwindow::core {
namespace {

using markup::GradientDesign;

std::u16string written(const WindowBuild& build) {
    std::u16string output(build.size(), u'\0');
    build.writeTo(output);
    return output;
}

GradientDesign twoStops(markup::Rgb start, markup::Rgb end, std::uint8_t alpha = 0xFF) {
    GradientDesign design;
    design.stops = {{0, start}, {1, end}};
    design.alpha = alpha;
    return design;
}

TEST(WindowDesign, WritesTheWindowsCodesForAHandWorkedGradient) {
    // Red to blue over two characters: the stored values step by -127.5 and +127.5, and 128.5
    // rounds half to even to 128, the byte 7F.
    const auto build = windowBuildOf(twoStops({255, 0, 0}, {0, 0, 255}, 0x80), u"ab");
    ASSERT_TRUE(build.has_value());
    EXPECT_EQ(written(*build), u"|c80FF0000a|r|c807F007Fb|r");
}

TEST(WindowDesign, WritesWhatTheDesignWritesForRandomColoursAndTexts) {
    const std::u16string_view pieces[] = {u"a",          u" ",      u"\r\n", u"\n", u"|",
                                          u"\U0001F600", u"\u00E9", u"\t",   u"xyz"};
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    const auto colour = [&] {
        return markup::Rgb{static_cast<std::uint8_t>(byte(random)),
                           static_cast<std::uint8_t>(byte(random)),
                           static_cast<std::uint8_t>(byte(random))};
    };
    for (int round = 0; round < 300; ++round) {
        const GradientDesign design =
            twoStops(colour(), colour(), static_cast<std::uint8_t>(byte(random)));
        // Every tenth text is long enough for runs of one colour several characters long.
        const int count = round % 10 == 9 ? 3000 : round % 40;
        std::u16string text;
        for (int k = 0; k < count; ++k) {
            text += pieces[piece(random)];
        }
        const auto build = windowBuildOf(design, text);
        ASSERT_TRUE(build.has_value());
        ASSERT_EQ(written(*build), markup::designMarkup(design, text)) << "round " << round;
    }
}

TEST(WindowDesign, LeavesEveryOtherDesignToTheDesignWriter) {
    const GradientDesign base = twoStops({1, 2, 3}, {200, 100, 0});
    const auto changed = [&](auto change) {
        GradientDesign design = base;
        change(design);
        return design;
    };
    const struct {
        const char* name;
        GradientDesign design;
    } rows[] = {
        {"one stop", changed([](GradientDesign& d) { d.stops.pop_back(); })},
        {"three stops", changed([](GradientDesign& d) {
             d.stops.push_back({1, {}});
         })},
        {"a stop off 0", changed([](GradientDesign& d) { d.stops[0].position = 0.001; })},
        {"a stop off 1", changed([](GradientDesign& d) { d.stops[1].position = 0.999; })},
        {"oklab", changed([](GradientDesign& d) { d.space = markup::ColourSpace::Oklab; })},
        {"steps", changed([](GradientDesign& d) { d.steps = 2; })},
        {"to end", changed([](GradientDesign& d) { d.toEnd = true; })},
        {"skip space", changed([](GradientDesign& d) { d.skipSpace = true; })},
        {"compact", changed([](GradientDesign& d) { d.compact = true; })},
        {"per line", changed([](GradientDesign& d) { d.perLine = true; })},
    };
    ASSERT_TRUE(windowBuildOf(base, u"text").has_value());
    for (const auto& row : rows) {
        EXPECT_FALSE(windowBuildOf(row.design, u"text").has_value()) << row.name;
    }
}

}  // namespace
}  // namespace mainwindow::core
