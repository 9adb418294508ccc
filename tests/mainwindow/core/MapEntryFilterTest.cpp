// The Map Strings window's filter: words in the label or the drawn text, a referring file, and
// over the limit, each alone and together.
#include "mainwindow/core/MapEntryFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mainwindow::core::MapEntryFacts;
using mainwindow::core::MapEntryFilter;

// In kFootman 15 units lie well under the limit of 1023, while 5000 in kQuest lie over 4096, so
// the over-limit rows can tell the two apart.
const MapEntryFacts kFootman{"footman — tooltip", "train a footman", {"war3map.w3u"}, 15, 1023};
const MapEntryFacts kQuest{"", "the gates must hold", {"war3map.j", "war3map.wtg"}, 5000, 4096};
// Nothing here can match a word or a file, and a length of 0 is within any limit, so this entry
// appears only when nothing is chosen.
const MapEntryFacts kLoose{"", "", {}, 0, 4096};

struct Row {
    const char* name;
    MapEntryFilter filter;
    // The three values stand in the order of the shows() calls in the test body, so a further
    // entry needs a value in every row.
    std::vector<bool> shown;  // footman, quest, loose
};

// The conditions are joined by "and". In the last row "footman" fits only the first entry, while
// the file and the limit fit only the second, so none is shown.
const std::vector<Row> kRows{
    {"NothingChosenShowsAll", {"", std::nullopt, false}, {true, true, true}},
    {"BlankWordsShowAll", {"  \t", std::nullopt, false}, {true, true, true}},
    {"WordsOfTheLabel", {"tooltip", std::nullopt, false}, {true, false, false}},
    {"WordsOfTheDrawnText", {"gates must", std::nullopt, false}, {false, true, false}},
    {"BlanksAroundTheWordsDoNotCount", {" footman ", std::nullopt, false}, {true, false, false}},
    {"AFileThatRefersToIt", {"", "war3map.wtg", false}, {false, true, false}},
    {"AFileNothingRefersFrom", {"", "war3map.w3i", false}, {false, false, false}},
    {"OverTheLimitOnly", {"", std::nullopt, true}, {false, true, false}},
    {"AllTogether", {"hold", "war3map.j", true}, {false, true, false}},
    {"AllTogetherButOneMisses", {"footman", "war3map.j", true}, {false, false, false}},
};

class MapEntryFilterTest : public testing::TestWithParam<Row> {};

TEST_P(MapEntryFilterTest, ShowsTheEntriesItShould) {
    const Row& row = GetParam();
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::vector<bool>{row.filter.shows(kFootman), row.filter.shows(kQuest),
                                 row.filter.shows(kLoose)}),
              row.shown);
}

INSTANTIATE_TEST_SUITE_P(Filters, MapEntryFilterTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(MapEntryFilterLimit, AnEntryAtItsLimitIsWithinIt) {
    MapEntryFilter over;
    over.overLimitOnly = true;
    // The comparison is strict: 1023 of 1023 still fits, and 1024 is the first length over.
    EXPECT_FALSE(over.shows({"", "", {}, 1023, 1023}));
    EXPECT_TRUE(over.shows({"", "", {}, 1024, 1023}));
}

}  // namespace
