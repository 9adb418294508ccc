// The markup as JASS and Lua string expressions: the escapes of each language, the bytes JASS
// cannot hold, and where a long text is cut into joined literals; long expressions are read back
// by an independent reader of JASS's string grammar.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "markup/JassStringReader.h"
#include "markup/RandomDraws.h"
#include "markup/ScriptLiteral.h"

namespace markup {
namespace {

using namespace std::string_view_literals;

struct EscapeRow {
    const char* name;
    std::string_view text;
    // The JASS expression, or nothing where JASS refuses the byte at jassRefusedAt.
    std::optional<std::string_view> jass;
    std::string_view lua;
    std::size_t jassRefusedAt = 0;
};

void PrintTo(const EscapeRow& row, std::ostream* os) {
    *os << row.name;
}

const EscapeRow kEscapeRows[] = {
    {"Empty", "", R"("")", R"("")"},
    {"MarkupStandsAsItIs", "|cFFFF0000a|r|n", R"("|cFFFF0000a|r|n")", R"("|cFFFF0000a|r|n")"},
    {"Quote", "a\"b", R"("a\"b")", R"("a\"b")"},
    {"Backslash", "a\\b", R"("a\\b")", R"("a\\b")"},
    {"CrLf", "a\r\nb", R"("a\r\nb")", R"("a\r\nb")"},
    {"LoneCr", "a\rb", R"("a\rb")", R"("a\rb")"},
    {"LoneLf", "a\nb", R"("a\nb")", R"("a\nb")"},
    {"Tab", "a\tb", R"("a\tb")", R"("a\tb")"},
    {"Backspace", "a\bb", R"("a\bb")", R"("a\008b")"},
    {"FormFeed", "a\fb", R"("a\fb")", R"("a\012b")"},
    // JASS has no escape for the other controls, and none of them ends a literal; Lua's decimal
    // escape always has three digits, so a digit after it stays a digit.
    {"OtherControlBeforeADigit",
     "\x01"
     "7",
     "\"\x01"
     "7\"",
     R"("\0017")"},
    {"Delete", "a\x7F", "\"a\x7F\"", R"("a\127")"},
    {"Emoji", "\xF0\x9F\x98\x80!", "\"\xF0\x9F\x98\x80!\"", "\"\xF0\x9F\x98\x80!\""},
    {"Nul", "ab\0c"sv, std::nullopt, R"("ab\000c")", 2},
    {"ByteFF", "a\xFF", std::nullopt, "\"a\xFF\"", 1},
};

class ScriptLiteralEscapes : public ::testing::TestWithParam<EscapeRow> {};

TEST_P(ScriptLiteralEscapes, Jass) {
    const EscapeRow& row = GetParam();
    const ScriptLiteral literal = scriptLiteral(row.text, ScriptLanguage::Jass);
    if (row.jass) {
        EXPECT_EQ(literal.expression, *row.jass);
        EXPECT_EQ(literal.refusedAt, std::nullopt);
        EXPECT_EQ(literal.problem, "");
    } else {
        EXPECT_EQ(literal.expression, "");
        EXPECT_EQ(literal.refusedAt, row.jassRefusedAt);
        EXPECT_NE(literal.problem.find("at byte " + std::to_string(row.jassRefusedAt)),
                  std::string::npos)
            << literal.problem;
    }
}

TEST_P(ScriptLiteralEscapes, Lua) {
    const ScriptLiteral literal = scriptLiteral(GetParam().text, ScriptLanguage::Lua);
    EXPECT_EQ(literal.expression, GetParam().lua);
    EXPECT_EQ(literal.refusedAt, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Bytes, ScriptLiteralEscapes, ::testing::ValuesIn(kEscapeRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptLiteralRefusal, SaysWhichByteJassCannotHold) {
    EXPECT_EQ(scriptLiteral("ab\0c"sv, ScriptLanguage::Jass).problem,
              "a JASS string cannot hold a NUL byte, and the result has one at byte 2");
    EXPECT_EQ(scriptLiteral("\xFF", ScriptLanguage::Jass).problem,
              "a JASS string cannot hold the byte 0xFF, and the result has one at byte 0");
}

// Where a long text is cut: the literal before the cut and the one after, each as written
// between its quotes.
struct CutRow {
    const char* name;
    std::string text;
    ScriptLanguage language;
    std::string first;
    std::string second;
};

void PrintTo(const CutRow& row, std::ostream* os) {
    *os << row.name;
}

std::string as(std::size_t count) {
    return std::string(count, 'a');
}

const CutRow kCutRows[] = {
    {"JassFullLiteralIsOne", as(1023), ScriptLanguage::Jass, as(1023), ""},
    {"JassOneByteMore", as(1024), ScriptLanguage::Jass, as(1023), "a"},
    {"JassEscapeMovesWhole", as(1022) + "\"", ScriptLanguage::Jass, as(1022), "\\\""},
    {"JassEscapeFitsExactly", as(1021) + "\"", ScriptLanguage::Jass, as(1021) + "\\\"", ""},
    {"JassCrLfSplitBetweenItsEscapes", as(1021) + "\r\n", ScriptLanguage::Jass, as(1021) + "\\r",
     "\\n"},
    {"JassEmojiMovesWhole", as(1020) + "\xF0\x9F\x98\x80", ScriptLanguage::Jass, as(1020),
     "\xF0\x9F\x98\x80"},
    {"JassEmojiFitsExactly", as(1019) + "\xF0\x9F\x98\x80", ScriptLanguage::Jass,
     as(1019) + "\xF0\x9F\x98\x80", ""},
    {"JassTwoByteCharacterMovesWhole", as(1022) + "\xC3\xA9", ScriptLanguage::Jass, as(1022),
     "\xC3\xA9"},
    {"LuaOneByteMore", as(1024), ScriptLanguage::Lua, as(1023), "a"},
    {"LuaDecimalEscapeMovesWhole", as(1020) + "\x01", ScriptLanguage::Lua, as(1020), "\\001"},
    {"LuaDecimalEscapeFitsExactly", as(1019) + "\x01", ScriptLanguage::Lua, as(1019) + "\\001", ""},
    {"LuaEmojiMovesWhole", as(1021) + "\xF0\x9F\x98\x80", ScriptLanguage::Lua, as(1021),
     "\xF0\x9F\x98\x80"},
};

class ScriptLiteralCuts : public ::testing::TestWithParam<CutRow> {};

TEST_P(ScriptLiteralCuts, CutsOnlyBetweenWholeCharactersAndEscapes) {
    const CutRow& row = GetParam();
    const std::string join = row.language == ScriptLanguage::Jass ? " + " : " .. ";
    const std::string expected = row.second.empty()
                                     ? "\"" + row.first + "\""
                                     : "\"" + row.first + "\"" + join + "\"" + row.second + "\"";
    EXPECT_EQ(scriptLiteral(row.text, row.language).expression, expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ScriptLiteralCuts, ::testing::ValuesIn(kCutRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Lua refuses a long chain of joins: the hundredth literal holds all the rest.
TEST(ScriptLiteralCutsLua, HundredthLiteralHoldsTheRest) {
    std::string expected;
    for (int i = 0; i < 99; ++i) {
        expected += '"';
        expected += as(1023);
        expected += "\" .. ";
    }
    expected += '"';
    expected += as(1023 + 5000);
    expected += '"';
    EXPECT_EQ(scriptLiteral(as(100 * 1023 + 5000), ScriptLanguage::Lua).expression, expected);
}

// JASS goes on cutting: each literal that is too long breaks a saved game.
TEST(ScriptLiteralCutsJass, CutsPastAHundredLiterals) {
    std::string expected;
    for (int i = 0; i < 104; ++i) {
        expected += '"';
        expected += as(1023);
        expected += "\" + ";
    }
    expected += '"';
    expected += as(908);
    expected += '"';
    EXPECT_EQ(scriptLiteral(as(100 * 1023 + 5000), ScriptLanguage::Jass).expression, expected);
}

// 5,000 bytes of gradient markup whose characters are every kind the writer treats apart.
std::string longResult() {
    const std::string_view characters[] = {"a",
                                           "\"",
                                           "\\",
                                           "\r\n",
                                           "\r",
                                           "\n",
                                           "\t",
                                           "\b",
                                           "\f",
                                           "\x01",
                                           "\xF0\x9F\x98\x80",
                                           "\xC3\xA9",
                                           "\xE2\x82\xAC",
                                           "|"};
    std::string text;
    for (std::size_t i = 0; text.size() < 5000; ++i) {
        text += "|cFF";
        text += std::to_string(100000 + i % 900000);
        text += characters[i % std::size(characters)];
        text += "|r";
    }
    text.resize(5000);
    return text;
}

TEST(ScriptLiteralLong, JassReadsBackInFullLiterals) {
    const std::string text = longResult();
    const ScriptLiteral literal = scriptLiteral(text, ScriptLanguage::Jass);
    const auto read = test_support::readJassStrings(literal.expression);
    ASSERT_TRUE(read.has_value()) << literal.expression.substr(0, 200);
    EXPECT_EQ(read->value, text);
    ASSERT_GE(read->literalSizes.size(), 6U);
    for (std::size_t i = 0; i < read->literalSizes.size(); ++i) {
        EXPECT_LE(read->literalSizes[i], kLongestLiteralBytes) << "literal " << i;
        // A literal is cut only when the next character, at most four bytes, does not fit.
        if (i + 1 < read->literalSizes.size()) {
            EXPECT_GT(read->literalSizes[i], kLongestLiteralBytes - 4) << "literal " << i;
        }
    }
}

// Texts of plain runs and characters the writer treats apart, mixed in random proportions, so
// that cuts fall at every kind of boundary.
TEST(ScriptLiteralLong, RandomTextsReadBackInFullLiterals) {
    const std::string_view specials[] = {
        "\"",       "\\",          "\r\n", "\r", "\n", "\t", "\b", "\f", "\x01", "\xF0\x9F\x98\x80",
        "\xC3\xA9", "\xE2\x82\xAC"};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        test_support::RandomDraws draws(seed);
        const double plainShare = draws.pick({0.0, 0.3, 0.9, 0.99});
        const int characters = draws.between(0, 4000);
        std::string text;
        for (int i = 0; i < characters; ++i) {
            if (draws.chance(plainShare)) {
                text.append(static_cast<std::size_t>(draws.between(1, 40)), 'x');
            } else {
                text.append(specials[draws.between(0, static_cast<int>(std::size(specials)) - 1)]);
            }
        }
        const auto read =
            test_support::readJassStrings(scriptLiteral(text, ScriptLanguage::Jass).expression);
        ASSERT_TRUE(read.has_value()) << "seed " << seed;
        EXPECT_EQ(read->value, text) << "seed " << seed;
        for (std::size_t i = 0; i < read->literalSizes.size(); ++i) {
            EXPECT_LE(read->literalSizes[i], kLongestLiteralBytes) << "seed " << seed;
            if (i + 1 < read->literalSizes.size()) {
                EXPECT_GT(read->literalSizes[i], kLongestLiteralBytes - 4) << "seed " << seed;
            }
        }
    }
}

TEST(ScriptLiteralLong, TextGivenInPiecesWritesTheWholeTextsExpression) {
    const std::string text = longResult();
    for (const ScriptLanguage language : {ScriptLanguage::Jass, ScriptLanguage::Lua}) {
        const std::string whole = scriptLiteral(text, language).expression;
        // Pieces of these sizes end inside characters of several bytes and inside CR LF.
        for (const std::size_t size : {1U, 2U, 3U, 7U, 1000U}) {
            ScriptLiteralWriter writer(language);
            std::string pieces;
            for (std::size_t at = 0; at < text.size(); at += size) {
                ASSERT_TRUE(writer.add(std::string_view(text).substr(at, size), pieces));
            }
            writer.finish(pieces);
            EXPECT_EQ(pieces, whole) << "pieces of " << size;
        }
    }
}

TEST(ScriptLiteralLong, RefusalCountsTheBytesOfEarlierPieces) {
    ScriptLiteralWriter writer(ScriptLanguage::Jass);
    std::string out;
    EXPECT_TRUE(writer.add("abc", out));
    EXPECT_FALSE(writer.add("de\0f"sv, out));
    EXPECT_EQ(writer.refusedAt(), 5U);
    EXPECT_FALSE(writer.add("g", out));
    EXPECT_EQ(writer.refusedAt(), 5U);
}

}  // namespace
}  // namespace markup
