// The output history keeps every non-empty output in order, keeps a replaced output only when the
// newest entry does not hold it already, and past its bound lets the oldest entries go, never the
// newest.
#include "mainwindow/core/OutputHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mainwindow::core::OutputHistory;

// Copies the texts out in stored order, so that one comparison checks contents, order and count
// together.
std::vector<std::u16string> textsOf(const OutputHistory& history) {
    std::vector<std::u16string> texts;
    for (const auto& entry : history.entries()) {
        texts.push_back(entry.text);
    }
    return texts;
}

std::vector<std::string> howsOf(const OutputHistory& history) {
    std::vector<std::string> hows;
    for (const auto& entry : history.entries()) {
        hows.push_back(entry.how);
    }
    return hows;
}

// keep() drops an empty output but does not look for duplicates: the same build made at 1000 and
// at 1002 gives two entries.
TEST(OutputHistory, KeepsEveryOutputInOrderWithWhenAndHowButNoEmptyOne) {
    OutputHistory history;
    history.keep(u"|cFFFF0000a|r", "Build It", 1000);
    history.keep(u"", "Build It", 1001);
    history.keep(u"|cFFFF0000a|r", "Build It", 1002);
    history.keep(u"x\r\ny", "Compact", 1003);
    EXPECT_EQ(textsOf(history),
              (std::vector<std::u16string>{u"|cFFFF0000a|r", u"|cFFFF0000a|r", u"x\r\ny"}));
    EXPECT_EQ(howsOf(history), (std::vector<std::string>{"Build It", "Build It", "Compact"}));
    EXPECT_EQ(history.entries()[2].madeAt, 1003);
    // Units are UTF-16 code units of the text alone: "|cFFFF0000a|r" is 10 for the code, 1 for the
    // letter and 2 for the reset, and the line break in the last text counts as two.
    EXPECT_EQ(history.units(), 13u + 13u + 4u);
}

// Only the newest entry is compared. "built" at 4 equals it and is skipped, while "typed" at 6 is
// kept again although the oldest entry holds the same text.
TEST(OutputHistory, KeepsAReplacedOutputOnlyWhenTheNewestEntryDoesNotHoldIt) {
    OutputHistory history;
    history.keepReplaced(u"", 1);
    history.keepReplaced(u"typed", 2);
    history.keep(u"built", "Build It", 3);
    history.keepReplaced(u"built", 4);
    history.keepReplaced(u"built, then edited", 5);
    history.keepReplaced(u"typed", 6);
    EXPECT_EQ(textsOf(history),
              (std::vector<std::u16string>{u"typed", u"built", u"built, then edited", u"typed"}));
    EXPECT_EQ(howsOf(history),
              (std::vector<std::string>{"edited in the output box", "Build It",
                                        "edited in the output box", "edited in the output box"}));
}

TEST(OutputHistory, PastItsBoundTheOldestGoFirstAndTheNewestAlwaysStays) {
    // The bound counts units, not entries: two texts of 4 make 8 and fit, the third makes 12, and
    // dropping the oldest brings it back to 8.
    OutputHistory history(10);
    history.keep(u"aaaa", "Build It", 1);
    history.keep(u"bbbb", "Build It", 2);
    EXPECT_EQ(history.dropped(), 0u);
    history.keep(u"cccc", "Build It", 3);
    EXPECT_EQ(textsOf(history), (std::vector<std::u16string>{u"bbbb", u"cccc"}));
    EXPECT_EQ(history.dropped(), 1u);
    EXPECT_EQ(history.units(), 8u);

    // This text has 28 units and exceeds the bound by itself, so both older entries go and it
    // stays alone. dropped() is a running total: 1 from before and 2 now.
    history.keep(u"a text longer than the bound", "Add To", 4);
    EXPECT_EQ(textsOf(history), (std::vector<std::u16string>{u"a text longer than the bound"}));
    EXPECT_EQ(history.dropped(), 3u);
}

}  // namespace
