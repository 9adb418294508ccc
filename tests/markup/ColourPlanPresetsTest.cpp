// The presets: each one a gradient that plans, found by its exact name, and the rainbow going
// round the hue circle.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "markup/ColourPlan.h"
#include "markup/ColourSpaces.h"
#include "markup/Writers.h"

namespace markup {
namespace {

TEST(Presets, EachIsFoundByItsNameAndPlans) {
    std::set<std::string_view> names;
    for (const Preset& preset : presets()) {
        SCOPED_TRACE(std::string(preset.name));
        EXPECT_TRUE(names.insert(preset.name).second);
        EXPECT_FALSE(preset.description.empty());
        EXPECT_EQ(findPreset(preset.name), &preset);
        EXPECT_EQ(gradientProblem(gradientOf(preset)), std::nullopt);
        EXPECT_GE(preset.stops.size(), 2u);
    }
    EXPECT_EQ(names, (std::set<std::string_view>{"rainbow", "fire", "ice", "gold"}));
}

TEST(Presets, NamesMatchExactly) {
    EXPECT_EQ(findPreset("Rainbow"), nullptr);
    EXPECT_EQ(findPreset("rainbow "), nullptr);
    EXPECT_EQ(findPreset(""), nullptr);
}

TEST(Presets, RainbowGoesRoundTheHueCircle) {
    const Preset* rainbow = findPreset("rainbow");
    ASSERT_NE(rainbow, nullptr);
    ASSERT_EQ(rainbow->stops.size(), 7u);
    for (std::size_t k = 0; k < rainbow->stops.size(); ++k) {
        const Hsv hsv = hsvFromRgb(rainbow->stops[k]);
        EXPECT_DOUBLE_EQ(hsv.hue, static_cast<double>(k % 6) * 60) << k;
        EXPECT_DOUBLE_EQ(hsv.saturation, 1) << k;
        EXPECT_DOUBLE_EQ(hsv.value, 1) << k;
    }
    // Six characters fall on the first six stops; the seventh, red again, is where a seventh
    // character would come round to.
    EXPECT_EQ(writeClassic(gradientPlan(gradientOf(*rainbow), u"abcdef")),
              u"|cFFFF0000a|r|cFFFFFF00b|r|cFF00FF00c|r|cFF00FFFFd|r|cFF0000FFe|r|cFFFF00FFf|r");
}

}  // namespace
}  // namespace markup
