// The figures of a text as the preview shows them: worked out by hand for the texts that steer
// them, equal to the reader's own count on random texts, and kept equal to the count of the whole
// text through random edits of a long one, each edit reading only the text around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "RandomMarkupText.h"
#include "markup/Characters.h"
#include "markup/Reader.h"
#include "markup/TextFigures.h"

namespace markup {
// Printed by the failures below.
void PrintTo(const TextFigures& f, std::ostream* out) {
    *out << "{units " << f.units << ", characters " << f.characters << ", bytes " << f.bytes
         << ", game codes " << f.gameCodes << " / markup " << f.gameMarkupUnits << ", html codes "
         << f.htmlCodes << " / markup " << f.htmlMarkupUnits << "}";
}
}  // namespace markup

namespace {

using markup::FollowedTextFigures;
using markup::TextFigures;

struct Row {
    const char* name;
    std::u16string_view text;
    TextFigures figures;
};

// {units, characters, bytes, game codes, game markup units, html codes, html markup units}
const Row kRows[] = {
    {"empty", u"", {0, 0, 0, 0, 0, 0, 0}},
    {"code, text, reset", u"|cFF00ff00ab|r", {14, 14, 14, 1, 12, 0, 0}},
    {"bar at the very end", u"a|", {2, 2, 2, 0, 1, 0, 0}},
    {"a drawn bar before a reset", u"||r", {3, 3, 3, 0, 2, 0, 0}},
    {"code whose digits are not all hex", u"|cFF00FF0g", {10, 10, 10, 0, 0, 0, 0}},
    {"code one digit short loses its bar", u"x|c1234567", {10, 10, 10, 0, 1, 0, 0}},
    {"after a lost bar a reset is drawn", u"|c12|r", {6, 6, 6, 0, 1, 0, 0}},
    {"every break", u"a\r\nb\rc\nd|nq", {11, 11, 11, 0, 6, 0, 4}},
    {"pair, two-byte, lone surrogate", u"\U0001F600\u00E9\xD800", {4, 3, 9, 0, 0, 0, 0}},
    {"font tags", u"<font color='#FF0000'>ab</font>", {31, 31, 31, 0, 0, 1, 29}},
    {"font tag with a bad digit is text", u"<font color='#FF00G0'>", {22, 22, 22, 0, 0, 0, 0}},
};

TEST(TextFiguresTest, CountsTheTextsThatSteerThem) {
    for (const Row& row : kRows) {
        EXPECT_EQ(markup::figuresOf(row.text), row.figures) << row.name;
    }
    const TextFigures html = markup::figuresOf(u"<font color='#FF0000'>ab</font>");
    EXPECT_EQ(html.kind(), markup::MarkupKind::Html);
    EXPECT_EQ(html.drawnCharacters(), 2u);
    const TextFigures game = markup::figuresOf(u"|cFF00ff00<font color='#FF0000'>ab|r");
    EXPECT_EQ(game.kind(), markup::MarkupKind::Game);
    EXPECT_EQ(game.drawnCharacters(), 24u);
}

// The pieces of the random markup texts, with font tags whole and broken.
std::u16string randomText(std::mt19937& random, std::size_t maxPieces) {
    static constexpr std::u16string_view kTags[] = {
        u"<font color='#FF0000'>",
        u"<FONT COLOR=\"#00ff00\">",
        u"</font>",
        u"</FONT>",
        u"<font color='#FF00",
        u"</fon",
        u"<",
        u"'>",
    };
    std::uniform_int_distribution<std::size_t> length(0, maxPieces);
    std::uniform_int_distribution<std::size_t> pick(
        0, std::size(test_support::kMarkupPieces) + std::size(kTags) - 1);
    std::u16string text;
    for (std::size_t count = length(random); count > 0; --count) {
        const std::size_t piece = pick(random);
        text += piece < std::size(test_support::kMarkupPieces)
                    ? test_support::kMarkupPieces[piece]
                    : kTags[piece - std::size(test_support::kMarkupPieces)];
    }
    return text;
}

// The reader's own figures of the whole text.
void expectTheReadersFigures(std::u16string_view text, const TextFigures& figures) {
    const markup::DrawnText drawn = markup::readDrawnText(text, {1u << 30, 1u << 30});
    EXPECT_EQ(figures.units, text.size());
    EXPECT_EQ(figures.characters, drawn.textCharacters);
    EXPECT_EQ(figures.characters, static_cast<std::size_t>(markup::characterCount(text)));
    EXPECT_EQ(figures.bytes, drawn.textBytes);
    EXPECT_EQ(figures.bytes, markup::utf8Bytes(text));
    EXPECT_EQ(figures.gameCodes, markup::readGameMarkup(text).codes);
    EXPECT_EQ(figures.htmlCodes, markup::readHtmlFontTags(text).codes);
    EXPECT_EQ(figures.kind(), drawn.kind);
    EXPECT_EQ(figures.drawnCharacters(), drawn.drawnCharacters);
}

TEST(TextFiguresTest, AgreesWithTheReaderOnRandomTexts) {
    std::mt19937 random(24);
    for (int round = 0; round < 4000; ++round) {
        const std::u16string text = randomText(random, 24);
        SCOPED_TRACE(round);
        expectTheReadersFigures(text, markup::figuresOf(text));
        if (HasFailure()) {
            return;
        }
    }
}

// Edits anywhere in a text of several pieces, most of them small as typing makes them, some
// near either end, some removing thousands of units, pasting over them or not. Pieces of a few
// units put the bounds of the pieces counted again inside codes, tags and breaks.
TEST(TextFiguresTest, FollowsRandomEditsOfALongText) {
    std::mt19937 random(2024);
    constexpr std::size_t kPieces[] = {1, 7, 64, FollowedTextFigures::kPieceUnits};
    for (int run = 0; run < 8; ++run) {
        const std::size_t pieceUnits = kPieces[run % std::size(kPieces)];
        std::u16string text;
        while (text.size() < 5 * FollowedTextFigures::kPieceUnits) {
            text += randomText(random, 200);
        }
        FollowedTextFigures followed(pieceUnits);
        followed.reset(text);
        ASSERT_EQ(followed.figures(), markup::figuresOf(text));
        for (int step = 0; step < 400; ++step) {
            std::uniform_int_distribution<int> kind(0, 9);
            const int chosen = kind(random);
            std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
            if (chosen == 0) {
                at = std::min<std::size_t>(at % 30, text.size());
            } else if (chosen == 1) {
                at = text.size() - std::min<std::size_t>(at % 30, text.size());
            }
            const std::size_t most = chosen == 2 ? 3 * FollowedTextFigures::kPieceUnits : 40;
            const std::size_t removed = std::min(
                text.size() - at, std::uniform_int_distribution<std::size_t>(0, most)(random));
            const std::u16string added = randomText(random, chosen == 3 ? 400 : 3);
            text.replace(at, removed, added);

            std::size_t read = 0;
            followed.edit(at, removed, added.size(), [&](std::size_t from, std::size_t to) {
                EXPECT_LT(from, to);
                EXPECT_LE(to, text.size());
                read += to - from;
                return text.substr(from, to - from);
            });
            SCOPED_TRACE(testing::Message()
                         << "pieces of " << pieceUnits << ", step " << step << ": " << removed
                         << " units at " << at << " replaced by " << added.size());
            ASSERT_EQ(followed.figures(), markup::figuresOf(text));
            // The pieces around the edit (two of them at most a piece and a quarter long), the
            // units the edit reaches into and those the counts read around them, and no more.
            EXPECT_LE(read, added.size() + 3 * pieceUnits + 5 * FollowedTextFigures::kContext);
        }
        expectTheReadersFigures(text, followed.figures());
    }
}

struct EditRow {
    std::u16string_view before;
    std::size_t at;
    std::size_t removed;
    std::u16string_view added;
    TextFigures after;
};

// Edits whose effect reaches units outside them: back to a bar left out near the end, forward
// to the LF that joins a CR, to a bar that was at the very end, to a code made whole.
const EditRow kEdits[] = {
    {u"|c1|r", 1, 1, u"", {4, 4, 4, 0, 2, 0, 0}},
    {u"|1|r", 1, 0, u"c", {5, 5, 5, 0, 1, 0, 0}},
    {u"ab\r", 3, 0, u"\n", {4, 4, 4, 0, 2, 0, 2}},
    {u"ab\r\n", 2, 1, u"", {3, 3, 3, 0, 1, 0, 1}},
    {u"ab|", 3, 0, u"r", {4, 4, 4, 0, 2, 0, 0}},
    {u"|cFF00ff0", 9, 0, u"0", {10, 10, 10, 1, 10, 0, 0}},
    {u"<font color='#FF0000'>a", 21, 1, u"", {22, 22, 22, 0, 0, 0, 0}},
};

TEST(TextFiguresTest, CountsAgainWhatAnEditReaches) {
    for (const std::size_t pieceUnits : {std::size_t{1}, FollowedTextFigures::kPieceUnits}) {
        for (const EditRow& row : kEdits) {
            std::u16string text(row.before);
            FollowedTextFigures followed(pieceUnits);
            followed.reset(text);
            text.replace(row.at, row.removed, row.added);
            followed.edit(
                row.at, row.removed, row.added.size(),
                [&](std::size_t from, std::size_t to) { return text.substr(from, to - from); });
            EXPECT_EQ(followed.figures(), row.after)
                << "pieces of " << pieceUnits << ", " << row.removed << " units at " << row.at
                << " replaced by " << row.added.size();
        }
    }
}

TEST(TextFiguresTest, FollowsATextEditedFromEmptyAndBackToEmpty) {
    std::u16string text;
    FollowedTextFigures followed;
    followed.reset(text);
    const auto reader = [&](std::size_t from, std::size_t to) {
        return text.substr(from, to - from);
    };
    // A code typed one unit at a time counts once it is whole; the bar at the end meanwhile.
    const std::u16string typed = u"|cFF00ff00x|r";
    for (std::size_t k = 0; k < typed.size(); ++k) {
        text += typed[k];
        followed.edit(k, 0, 1, reader);
        EXPECT_EQ(followed.figures(), markup::figuresOf(text)) << k;
    }
    EXPECT_EQ(followed.figures().gameCodes, 1u);
    EXPECT_EQ(followed.figures().drawnCharacters(), 1u);
    // A digit of the code taken out: the code is broken and drawn as text.
    text.erase(4, 1);
    followed.edit(4, 1, 0, reader);
    EXPECT_EQ(followed.figures(), (TextFigures{12, 12, 12, 0, 2, 0, 0}));
    text.clear();
    followed.edit(0, 12, 0, reader);
    EXPECT_EQ(followed.figures(), TextFigures{});
}

}  // namespace
