// Cutting a coloured text into chat lines, checked with the plain model of the game's reading:
// every line fits, draws on its own as its part of the whole draws, and the lines together draw
// the whole text. Hand-worked cuts show where a line breaks: after a space, inside a long word,
// never inside a grapheme cluster, and never where a bar would stop being drawn.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "markup/ByteBudget.h"
#include "markup/Characters.h"
#include "markup/ChatLines.h"
#include "markup/ColourPlan.h"
#include "markup/PlainGameReader.h"
#include "markup/RandomMarkupText.h"
#include "markup/Writers.h"

namespace test_support {
namespace {

using namespace markup;

// The drawn units of the lines one after the other, to compare with those of the whole text.
std::vector<DrawnUnit> drawnOfLines(const std::vector<std::u16string>& lines) {
    std::vector<DrawnUnit> drawn;
    for (const std::u16string& line : lines) {
        // Each line is read from a fresh start, so a colour left open at the end of one line does
        // not reach the next; a line that fails to reopen its colour shows up as a difference.
        const PlainReading reading = plainRead(line);
        drawn.insert(drawn.end(), reading.drawn.begin(), reading.drawn.end());
    }
    return drawn;
}

// A text that draws nothing passes with no lines at all, since both sides of the last comparison
// are then empty. Callers check split.problem first, because a refusal also comes back without
// lines.
void expectDrawsAsTheWhole(std::u16string_view text, std::size_t maxBytes, const ChatLines& split) {
    for (const std::u16string& line : split.lines) {
        EXPECT_LE(utf8Bytes(line), maxBytes);
        EXPECT_FALSE(plainRead(line).drawn.empty()) << "a line that draws nothing";
    }
    EXPECT_EQ(drawnOfLines(split.lines), plainRead(text).drawn);
}

TEST(ChatLines, EveryFormOfAGradientIsCutIntoLinesThatDrawAsTheWhole) {
    Gradient gradient;
    gradient.stops = {{255, 0, 0}, {0, 64, 255}, {255, 220, 0}};
    const std::u16string sentence =
        u"Defend the gates until dawn, heroes! Caf\u00e9 \U0001F600 na\u0131ve";
    const ColourPlan plan = gradientPlan(gradient, sentence);
    const std::u16string classic = writeClassic(plan);
    const std::u16string forms[] = {classic,
                                    writeClassic(plan, {.skipWhitespace = true}),
                                    writeCompact(plan),
                                    compactMarkup(classic, 11),
                                    writeCompact(plan, 256),
                                    sentence};
    for (const std::u16string& form : forms) {
        // The smallest limit still has room for progress: a colour code takes 10 of the 16 bytes,
        // and the largest character of the sentence, the emoji, takes 4.
        for (const std::size_t maxBytes : {std::size_t{16}, std::size_t{30}, std::size_t{127},
                                           std::size_t{254}, std::size_t{4096}}) {
            SCOPED_TRACE(::testing::Message()
                         << maxBytes << " bytes, form of " << utf8Bytes(form) << " bytes");
            const ChatLines split = splitIntoLines(form, maxBytes);
            ASSERT_EQ(split.problem, "");
            expectDrawsAsTheWhole(form, maxBytes, split);
            // A form that already fits must not be cut, not even after one of its spaces.
            if (utf8Bytes(form) <= maxBytes) {
                EXPECT_EQ(split.lines.size(), 1u);
            }
        }
    }
}

TEST(ChatLines, RandomMarkupIsCutIntoLinesThatDrawAsTheWhole) {
    std::mt19937 random(25);
    for (int round = 0; round < 3000; ++round) {
        const std::u16string text = randomMarkupText(random, 40);
        // Limits run from 20 to 59 and start again at 20 in round 40. A refusal fails the test, so
        // 20 bytes must hold any one cluster of the random text together with its colour code.
        const std::size_t maxBytes = 20 + static_cast<std::size_t>(round % 40);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << maxBytes << " bytes");
        const ChatLines split = splitIntoLines(text, maxBytes);
        ASSERT_EQ(split.problem, "") << "a text of " << text.size() << " units";
        expectDrawsAsTheWhole(text, maxBytes, split);
    }
}

TEST(ChatLines, CutsAfterSpacesInsideLongWordsAndBetweenClustersOnly) {
    // A cut goes back to the last space or line break that fits. In the first row "Defend the"
    // would fill the 20 bytes exactly, but the line ends after "Defend " at 17. In "one|ntwo" the
    // t would still fit into 6 bytes, yet the line ends at the break. With neither to go back to,
    // the word itself is cut: 15 bytes less a code of 10 leave five letters a line.
    const struct {
        const char* what;
        std::u16string_view text;
        // Several limits have room for part of the next cluster, to tempt a wrong cut: 4 bytes
        // hold an accented e (1 + 2) and a bare e, and 12 bytes hold three regional indicators of
        // 4 bytes, where the cut belongs after two.
        std::size_t maxBytes;
        // The exact lines, codes included. A closing reset is expected where text follows it on
        // the line, or where it keeps a bar drawn: the nine characters of "|c1234567" and "|r"
        // fill the 11 bytes.
        std::vector<std::u16string> lines;
    } rows[] = {
        {"after the last space that fits, the colour and its alpha reopened",
         u"|c80FF0000Defend the gates|r",
         20,
         {u"|c80FF0000Defend ", u"|c80FF0000the gates"}},
        {"a word longer than a line",
         u"|cFF00FF00abcdefghijkl",
         15,
         {u"|cFF00FF00abcde", u"|cFF00FF00fghij", u"|cFF00FF00kl"}},
        {"a code per character: the reset after the last character stays behind",
         u"|cFFFF0000a|r|cFF00FF00b|r|cFF0000FFc|r",
         24,
         {u"|cFFFF0000a|r|cFF00FF00b", u"|cFF0000FFc"}},
        {"default colour after a reset needs no code",
         u"|cFFFF0000ab|r cd",
         15,
         {u"|cFFFF0000ab|r ", u"cd"}},
        {"after a line break", u"one|ntwo", 6, {u"one|n", u"two"}},
        {"a CR LF is one break", u"ab\r\ncd", 3, {u"ab", u"\r\nc", u"d"}},
        {"a space that did not fit makes no line alone", u"abc defg", 3, {u"abc", u" de", u"fg"}},
        {"an accent stays with its letter", u"e\u0301e\u0301", 4, {u"e\u0301", u"e\u0301"}},
        {"two flags, each a pair of regional indicators",
         u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7",
         12,
         {u"\U0001F1E9\U0001F1EA", u"\U0001F1EB\U0001F1F7"}},
        {"a sequence joined by zero width joiners",
         u"a\U0001F468\u200D\U0001F469",
         11,
         {u"a", u"\U0001F468\u200D\U0001F469"}},
        {"a drawn bar never ends a line, where it would not be drawn",
         u"a|xb",
         2,
         {u"a", u"|x", u"b"}},
        {"a drawn bar kept drawn by a reset closing its line",
         u"|c1234567|cFF00FF00x",
         11,
         {u"|c1234567|r", u"|cFF00FF00x"}},
        {"a text that draws nothing", u"|cFFFF0000|r", 10, {}},
    };
    // The last row expects no lines and no problem either: a text that draws nothing is not a
    // refusal.
    for (const auto& row : rows) {
        const ChatLines split = splitIntoLines(row.text, row.maxBytes);
        EXPECT_EQ(split.problem, "") << row.what;
        EXPECT_EQ(split.lines, row.lines) << row.what;
    }
}

TEST(ChatLines, ALineTooShortForOneCharacterAndItsCodeIsRefused) {
    // The code alone fills the 10 bytes, so the first letter would need 11.
    const ChatLines coloured = splitIntoLines(u"|cFFFF0000ab", 10);
    EXPECT_TRUE(coloured.lines.empty());
    EXPECT_EQ(coloured.problem,
              "the text cannot be cut into lines of 10 bytes: its drawn character 1 with the "
              "code of its colour takes more");
    // Here no code is needed, but the joined cluster takes 4 + 3 + 4 = 11 bytes. The a and b
    // before it would fit, yet no partial result is returned; the position in the message counts
    // from 1.
    const ChatLines cluster = splitIntoLines(u"ab\U0001F468\u200D\U0001F469", 10);
    EXPECT_TRUE(cluster.lines.empty());
    EXPECT_EQ(cluster.problem,
              "the text cannot be cut into lines of 10 bytes: its drawn character 3 with the "
              "code of its colour takes more");
}

// The drawn units without their colours: what fitting a line keeps.
std::vector<DrawnUnit> uncoloured(std::vector<DrawnUnit> drawn) {
    // The vector is taken by value, so the caller's units keep their colours.
    for (DrawnUnit& unit : drawn) {
        unit.colour.reset();
    }
    return drawn;
}

TEST(ChatLines, FittingPerLineTakesAsFewLinesAsOneColourAndTheFinestFormInEach) {
    // Eight characters from black to red, a code each: 13 bytes a character. Four go into a line
    // of 60 bytes as they stand; fitted, the whole text goes into one, merged at tolerance 32.
    constexpr std::u16string_view classic =
        u"|cFF000000a|r|cFF200000b|r|cFF400000c|r|cFF600000d|r"
        u"|cFF7F0000e|r|cFF9F0000f|r|cFFBF0000g|r|cFFDF0000h|r";
    // Four characters take 4 * 13 = 52 bytes, or 50 without the last reset; a fifth would bring
    // the line to 63.
    EXPECT_EQ(splitIntoLines(classic, 60).lines,
              (std::vector<std::u16string>{u"|cFF000000a|r|cFF200000b|r|cFF400000c|r|cFF600000d",
                                           u"|cFF7F0000e|r|cFF9F0000f|r|cFFBF0000g|r|cFFDF0000h"}));
    // One colour would take 10 + 8 = 18 bytes, so one line is enough. Tolerance 31 leaves seven
    // codes, 78 bytes without the reset, and is over 60; tolerance 32 leaves four codes and 48
    // bytes.
    const FittedLines fitted = fitLines(classic, 60);
    ASSERT_EQ(fitted.problem, "");
    ASSERT_EQ(fitted.lines.size(), 1u);
    // The line ends after h, so the reset after it stays behind and the merged form ends in red.
    EXPECT_EQ(fitted.lines[0].markup, u"|cFF000000ab|cFF400000cd|cFF7F0000ef|cFFBF0000gh");
    EXPECT_EQ(fitted.lines[0].form, FitForm::Merged);
    EXPECT_EQ(fitted.lines[0].tolerance, 32);
    // The size before fitting is that of the line's own part of the text: 8 * 13 = 104 less the 2
    // bytes of the reset left behind.
    EXPECT_EQ(fitted.lines[0].bytesBefore, 102u);

    Gradient gradient;
    gradient.stops = {{255, 0, 0}, {0, 64, 255}, {255, 220, 0}};
    const std::u16string text =
        writeClassic(gradientPlan(gradient,
                                  u"Defend the gates until dawn, heroes! Hold the "
                                  u"line at the river and do not let them cross."));
    for (const std::size_t maxBytes : {std::size_t{24}, std::size_t{60}, std::size_t{127}}) {
        SCOPED_TRACE(::testing::Message() << maxBytes << " bytes");
        const FittedLines lines = fitLines(text, maxBytes);
        ASSERT_EQ(lines.problem, "");
        // Tolerance 256 merges the text into one colour, whose cut sets the number of lines that
        // fitting has to reach.
        EXPECT_EQ(lines.lines.size(),
                  splitIntoLines(compactMarkup(text, 256), maxBytes).lines.size());
        std::vector<std::u16string> markups;
        for (const TextFit& line : lines.lines) {
            EXPECT_LE(utf8Bytes(line.markup), maxBytes);
            markups.push_back(line.markup);
        }
        // Merging may change the colours, so the comparison covers just the drawn units and their
        // order.
        EXPECT_EQ(uncoloured(drawnOfLines(markups)), uncoloured(plainRead(text).drawn));
    }
}

// The function sees two neighbouring code points. Flags are checked through whole texts above,
// since the pairing of regional indicators depends on how many come before.
TEST(ChatLines, ClusterBreaks) {
    EXPECT_TRUE(clusterBreakBetween(U'a', U'b'));
    EXPECT_FALSE(clusterBreakBetween(U'e', 0x0301));
    EXPECT_FALSE(clusterBreakBetween(0x2764, 0xFE0F));
    EXPECT_FALSE(clusterBreakBetween(0x1F44D, 0x1F3FD));
    EXPECT_FALSE(clusterBreakBetween(0x200D, 0x1F469));
    // Two emoji with no joiner between them are separate clusters, so a line may end there.
    EXPECT_TRUE(clusterBreakBetween(0x1F469, 0x1F468));
}

}  // namespace
}  // namespace test_support
