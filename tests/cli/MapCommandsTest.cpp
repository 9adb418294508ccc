// The lines and JSON strings of tintwright-cli map list: what each character of a text becomes.
#include <gtest/gtest.h>

#include <string>

#include "cli/MapCommands.h"

namespace {

TEST(MapCommandsTest, JsonStringsEscapeWhatJsonRequires) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"a\nb\r\tc", "\"a\\nb\\r\\tc\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        // UTF-8 and the bar of the codes go through as they are.
        {"|cFFFF0000Fu\xC3\x9F|r \xF0\x9F\x98\x80", "\"|cFFFF0000Fu\xC3\x9F|r \xF0\x9F\x98\x80\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cli::jsonString(c.text), c.json) << c.text;
    }
}

TEST(MapCommandsTest, ListLinesShowBreaksAsBackslashN) {
    EXPECT_EQ(cli::listLine(4, "Footman \u2014 Tooltip", "Train\n\nnow"),
              "4\tFootman \u2014 Tooltip\tTrain\\n\\nnow\n");
    EXPECT_EQ(cli::listLine(0, "", ""), "0\t\t\n");
}

}  // namespace
