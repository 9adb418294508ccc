// A text read a part at a time against the reading of the whole text: random texts of game
// markup and of font tags cut into random parts, tags left open from part to part, and a
// surrogate pair cut between its halves.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "markup/RandomMarkupText.h"
#include "markup/Reader.h"
#include "markup/ReadingInParts.h"

namespace test_support {
namespace {

using namespace markup;

// What a reading draws, a unit at a time, so that a run cut into pieces draws the same.
struct Unit {
    std::u16string units;
    std::optional<Argb> colour;
    bool lineBreak;
    bool operator==(const Unit&) const = default;
};

void addUnits(const DrawnPiece& piece, std::u16string_view text, std::vector<Unit>& to) {
    const std::u16string_view units = text.substr(piece.begin, piece.length);
    if (piece.kind == DrawnPiece::Kind::Break) {
        to.push_back({std::u16string(units), piece.colour, true});
        return;
    }
    for (const char16_t unit : units) {
        to.push_back({std::u16string(1, unit), piece.colour, false});
    }
}

std::vector<Unit> wholeReading(MarkupKind kind, std::u16string_view text) {
    std::vector<Unit> drawn;
    const auto add = [&](const DrawnPiece& piece) { addUnits(piece, text, drawn); };
    if (kind == MarkupKind::Html) {
        forEachHtmlPiece(text, add);
    } else {
        forEachDrawnPiece(text, add);
    }
    return drawn;
}

// Parts of the lengths given, over and over, until the text is used up.
std::vector<Unit> readInParts(MarkupKind kind, std::u16string_view text,
                              const std::vector<std::size_t>& lengths) {
    std::vector<Unit> drawn;
    ReadingInParts reading(kind);
    const auto add = [&](const DrawnPiece& piece, std::u16string_view units) {
        addUnits(piece, units, drawn);
    };
    for (std::size_t k = 0; !text.empty(); ++k) {
        const std::size_t length = std::min(text.size(), lengths[k % lengths.size()]);
        reading.take(text.substr(0, length), add);
        text.remove_prefix(length);
    }
    reading.finish(add);
    return drawn;
}

std::u16string randomHtmlText(std::mt19937& random) {
    static constexpr std::u16string_view pieces[] = {
        u"<font color='#FF0000'>",
        u"<FONT COLOR=\"#00ff00\">",
        u"<font color='#0000FF\">",
        u"<font color='#12345'>",
        u"</font>",
        u"</FONT>",
        u"</font",
        u"<",
        u">",
        u"a",
        u" ",
        u"\r",
        u"\n",
        u"\r\n",
        u"\U0001F600",
        u"\xD800",
        u"\xDC00",
        u"|cFF00FF00",
    };
    std::u16string text;
    for (std::size_t count = random() % 120; count > 0; --count) {
        text += pieces[random() % std::size(pieces)];
    }
    return text;
}

TEST(ReadingInPartsTest, DrawsWhatTheWholeTextDrawsWhereverItIsCut) {
    std::mt19937 random(20270102);
    for (int round = 0; round < 3000; ++round) {
        const MarkupKind kind = round % 2 == 0 ? MarkupKind::Game : MarkupKind::Html;
        const std::u16string text =
            kind == MarkupKind::Game ? randomMarkupText(random, 120) : randomHtmlText(random);
        const std::vector<Unit> expected = wholeReading(kind, text);
        std::vector<std::size_t> lengths;
        for (std::size_t count = 1 + random() % 4; count > 0; --count) {
            lengths.push_back(random() % 3 == 0 ? 1 + random() % 3 : 1 + random() % 70);
        }
        ASSERT_EQ(readInParts(kind, text, lengths), expected)
            << "kind " << static_cast<int>(kind) << ", round " << round;
    }
}

// Tags stand open from one part into the next, however deep, and a closing tag takes back the
// colour of the tag around it.
TEST(ReadingInPartsTest, KeepsFontTagsOpenAcrossParts) {
    const Argb red{0xFF, {0xFF, 0, 0}}, green{0xFF, {0, 0xFF, 0}};
    std::u16string text = u"<font color='#FF0000'>a<font color='#00FF00'>b";
    for (int k = 0; k < 40; ++k) {
        text += u"<font color='#00FF00'>";
    }
    for (int k = 0; k < 40; ++k) {
        text += u"</font>";
    }
    text += u"c</font>d</font>e";
    const std::vector<Unit> expected{{u"a", red, false},
                                     {u"b", green, false},
                                     {u"c", green, false},
                                     {u"d", red, false},
                                     {u"e", std::nullopt, false}};
    for (const std::size_t length : {1, 5, 23, 1000}) {
        EXPECT_EQ(readInParts(MarkupKind::Html, text, {length}), expected) << length;
    }
}

// A part may end between the halves of a pair: the pair is drawn whole, in one piece.
TEST(ReadingInPartsTest, KeepsASurrogatePairInOnePiece) {
    std::u16string text;
    for (int k = 0; k < 30; ++k) {
        text += u"x\U0001F600";
    }
    for (const MarkupKind kind : {MarkupKind::Game, MarkupKind::Html}) {
        for (const std::size_t length : {2, 3, 33, 34}) {
            ReadingInParts reading(kind);
            bool split = false;
            const auto check = [&](const DrawnPiece& piece, std::u16string_view units) {
                split = split || isHighSurrogate(units[piece.begin + piece.length - 1]) ||
                        isLowSurrogate(units[piece.begin]);
            };
            for (std::size_t at = 0; at < text.size(); at += length) {
                reading.take(std::u16string_view(text).substr(at, length), check);
            }
            reading.finish(check);
            EXPECT_FALSE(split) << static_cast<int>(kind) << ", parts of " << length;
        }
    }
}

}  // namespace
}  // namespace test_support
