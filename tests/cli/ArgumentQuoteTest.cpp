// An argument shown in a message: whole up to 60 characters, else its first 60 characters (whole
// UTF-8 sequences), "..." and its length, and never more than 240 bytes of it when it is not
// UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ArgumentQuote.h"

namespace {

std::string times(int count, const std::string& piece) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += piece;
    }
    return text;
}

// What the program shows for an argument: the kept bytes between double quotes.
std::string quote(const std::string& shown) {
    std::string quoted(1, '"');
    quoted += shown;
    quoted += '"';
    return quoted;
}

TEST(ArgumentQuoteTest, ShowsAtMostSixtyCharacters) {
    const std::string smiley = "\xF0\x9F\x98\x80";
    const struct {
        const char* name;
        std::string argument;
        std::string shown;
    } rows[]{
        {"short", "red", "\"red\""},
        {"empty", "", "\"\""},
        {"sixty", times(60, "x"), quote(times(60, "x"))},
        {"sixty-one", times(61, "x"), quote(times(60, "x") + "... (61 bytes)")},
        {"two-byte characters", times(61, "\xC3\xA9"),
         quote(times(60, "\xC3\xA9") + "... (122 bytes)")},
        {"four-byte characters", times(61, smiley), quote(times(60, smiley) + "... (244 bytes)")},
        {"sixty characters of four bytes stay whole", times(60, smiley), quote(times(60, smiley))},
        {"continuation bytes only", times(300, "\x80"),
         quote(times(240, "\x80") + "... (300 bytes)")},
        // Cut before the last byte that starts a character within the 240.
        {"a lead byte before continuation bytes", "ab" + times(300, "\x80"),
         "\"a... (302 bytes)\""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(cli::quotedArgument(row.argument), row.shown) << row.name;
    }
}

TEST(ArgumentQuoteTest, CutsEveryLongArgumentInAParserMessage) {
    const std::string shortOne = "--bogus";
    const std::string longOne = "--" + times(100, "y");
    const std::string longer = longOne + "z";
    const std::vector<std::string> arguments{"tintwright-cli", shortOne, longOne, longer};
    const std::string message = "not expected: " + shortOne + " " + longer + " " + longOne;
    EXPECT_EQ(cli::withArgumentsCut(message, arguments), "not expected: --bogus --" +
                                                             times(58, "y") + "... (103 bytes) --" +
                                                             times(58, "y") + "... (102 bytes)");
}

}  // namespace
