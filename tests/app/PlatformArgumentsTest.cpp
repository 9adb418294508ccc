// The window program asks Qt for its FreeType font engine on Windows, unless the user chose the
// platform's options: a table of command lines and what Qt is given.
#include "app/PlatformArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs one parameterised test per row, handing the row's arguments and environment flag to
// app::withFreeTypeOnWindows and comparing the result with the list expected for Qt. The
// comparison covers the whole list in order, so an argument that moves, vanishes or repeats fails
// it as much as a wrong platform value.
struct Row {
    const char* name;
    std::vector<std::string> given;
    bool platformFromEnvironment;
    std::vector<std::string> toQt;
};

// With no platform option the pair goes in right after the program name: in the -style row three
// arguments become five and -style is now the fourth. A bare windows is rewritten where it stands,
// so the count is unchanged.
const std::vector<Row> kRows{
    {"NoArgumentGetsTheEngine",
     {"tintwright"},
     false,
     {"tintwright", "-platform", "windows:fontengine=freetype"}},
    {"OtherArgumentsStayAfterIt",
     {"tintwright", "-style", "fusion"},
     false,
     {"tintwright", "-platform", "windows:fontengine=freetype", "-style", "fusion"}},
    {"ABarePluginNameGetsTheEngine",
     {"tintwright", "-platform", "windows"},
     false,
     {"tintwright", "-platform", "windows:fontengine=freetype"}},
    {"TheDoubleDashFormToo",
     {"tintwright", "--platform", "windows", "-reverse"},
     false,
     {"tintwright", "--platform", "windows:fontengine=freetype", "-reverse"}},
    {"OptionsOfTheUsersOwnStay",
     {"tintwright", "-platform", "windows:fontengine=gdi"},
     false,
     {"tintwright", "-platform", "windows:fontengine=gdi"}},
    {"AnotherPluginStays",
     {"tintwright", "-platform", "offscreen"},
     false,
     {"tintwright", "-platform", "offscreen"}},
    {"TheLastPlatformCounts",
     {"tintwright", "-platform", "offscreen", "-platform", "windows"},
     false,
     {"tintwright", "-platform", "offscreen", "-platform", "windows:fontengine=freetype"}},
    {"APlatformWithoutANameIsLeftForQtToRefuse",
     {"tintwright", "-platform"},
     false,
     {"tintwright", "-platform", "windows:fontengine=freetype", "-platform"}},
    {"TheEnvironmentsChoiceStays", {"tintwright"}, true, {"tintwright"}},
    {"TheEnvironmentsChoiceStaysBesideABareName",
     {"tintwright", "-platform", "windows"},
     true,
     {"tintwright", "-platform", "windows"}},
};

class PlatformArguments : public testing::TestWithParam<Row> {};

TEST_P(PlatformArguments, GivesQtTheseArguments) {
    const Row& row = GetParam();
    EXPECT_EQ(app::withFreeTypeOnWindows(row.given, row.platformFromEnvironment), row.toQt);
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(CommandLines, PlatformArguments, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
