// The compact invariant, checked with the plain model of the game's reading: the compact text
// draws the same characters and line breaks in the same order, every character that is not
// whitespace in the same colour (alpha ignored, or within the merge tolerance), and ends in the
// same colour; it has no reset between codes and compacting it again changes nothing. Checked on
// random markup, on both builds' outputs, and on random coloured spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/core/FakeOwner.h"
#include "mainwindow/core/WindowBuilders.h"
#include "markup/Characters.h"
#include "markup/ColourPlan.h"
#include "markup/PlainGameReader.h"
#include "markup/RandomMarkupText.h"
#include "markup/Reader.h"
#include "markup/Writers.h"

namespace test_support {
namespace {

using namespace markup;
// The window's builders are the reference these tests hold markup's plans to.
using mainwindow::core::builtIT;

bool isWhitespace(const DrawnUnit& drawn) {
    return drawn.lineBreak.empty() && (drawn.unit == u' ' || drawn.unit == u'\t');
}

bool closeColours(const std::optional<Argb>& a, const std::optional<Argb>& b, int tolerance) {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return std::abs(a->rgb.red - b->rgb.red) <= tolerance &&
           std::abs(a->rgb.green - b->rgb.green) <= tolerance &&
           std::abs(a->rgb.blue - b->rgb.blue) <= tolerance;
}

std::string show(std::u16string_view text) {
    std::string shown;
    for (char16_t unit : text) {
        shown += unit >= 0x20 && unit < 0x7F ? static_cast<char>(unit) : '?';
    }
    return shown;
}

// A reset followed by a code with nothing but whitespace drawn between: a wasted reset.
bool resetsBeforeACode(std::string_view marks) {
    bool resetOpen = false;
    for (char mark : marks) {
        if (mark == 'c' && resetOpen) {
            return true;
        }
        if (mark == 'r' || mark == 'c' || mark == 'd') {
            resetOpen = mark == 'r';
        }
    }
    return false;
}

// What `expected` draws, against what the compact text draws.
void expectSameDrawing(const std::vector<DrawnUnit>& expected,
                       const std::optional<Argb>& expectedEnd, std::u16string_view compact,
                       int tolerance) {
    const PlainReading reading = plainRead(compact);
    ASSERT_EQ(reading.drawn.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(reading.drawn[k].unit, expected[k].unit);
        ASSERT_EQ(reading.drawn[k].lineBreak, expected[k].lineBreak);
        if (!isWhitespace(expected[k]) && expected[k].lineBreak.empty()) {
            ASSERT_TRUE(closeColours(reading.drawn[k].colour, expected[k].colour, tolerance));
        }
    }
    ASSERT_TRUE(closeColours(reading.endColour, expectedEnd, tolerance));
    ASSERT_FALSE(resetsBeforeACode(reading.marks)) << reading.marks;
}

void expectCompactOf(std::u16string_view original, int tolerance) {
    const std::u16string compact = compactMarkup(original, tolerance);
    SCOPED_TRACE(show(compact));
    const PlainReading reading = plainRead(original);
    expectSameDrawing(reading.drawn, reading.endColour, compact, tolerance);
    ASSERT_EQ(compactMarkup(compact, tolerance), compact);
}

TEST(CompactInvariant, HoldsOnRandomMarkup) {
    std::mt19937 random(1234);
    for (int round = 0; round < 8000; ++round) {
        const std::u16string text = randomMarkupText(random, 14);
        SCOPED_TRACE(show(text));
        for (const int tolerance : {0, 40}) {
            expectCompactOf(text, tolerance);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

bool drawsAllInColour(const PlainReading& reading) {
    return std::all_of(reading.drawn.begin(), reading.drawn.end(), [](const DrawnUnit& drawn) {
        return !drawn.lineBreak.empty() || isWhitespace(drawn) || drawn.colour.has_value();
    });
}

// Unless the text's own markup takes the colour back or keeps the builder's last reset from being
// read, everything a builder's output draws is coloured and it ends in the default colour: then
// the compact text is never longer and resets only after the last drawn character.
void expectCompactOfBuilt(std::u16string_view built, int tolerance) {
    expectCompactOf(built, tolerance);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    const std::u16string compact = compactMarkup(built, tolerance);
    SCOPED_TRACE(show(compact));
    const PlainReading original = plainRead(built);
    if (!drawsAllInColour(original) || original.endColour) {
        return;
    }
    ASSERT_LE(utf8Bytes(compact), utf8Bytes(built));
    const PlainReading reading = plainRead(compact);
    const std::size_t lastDrawn = reading.marks.rfind('d');
    if (lastDrawn == std::string::npos) {
        ASSERT_EQ(reading.codes, 0u);
    } else {
        // Resets after the one that ends the colour only part a lone CR from a LF.
        ASSERT_GT(reading.marks.find('r'), lastDrawn);
    }
}

TEST(CompactInvariant, HoldsOnBothBuildModes) {
    std::mt19937 random(42);
    const std::u16string_view pieces[] = {u"a",  u"W",  u" ", u"\t",         u"\r\n",
                                          u"\r", u"\n", u"|", u"r",          u"c",
                                          u"n",  u"F",  u"0", u"\U0001F600", u"|cFF00FF00"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::int16_t> channel(1, 256);
    std::uniform_int_distribution<int> near(-3, 3);
    for (int round = 0; round < 2000; ++round) {
        std::u16string text;
        for (std::size_t count = length(random); count > 0; --count) {
            text += pieces[piece(random)];
        }
        const StoredRgb start{channel(random), channel(random), channel(random)};
        // Every other end colour lies close to the start, so that neighbours share colours.
        const auto nearStart = [&](std::int16_t value) {
            return static_cast<std::int16_t>(std::clamp(value + near(random), 1, 256));
        };
        const StoredRgb end =
            round % 2 == 0
                ? StoredRgb{channel(random), channel(random), channel(random)}
                : StoredRgb{nearStart(start.red), nearStart(start.green), nearStart(start.blue)};
        const std::int16_t trans = channel(random);
        for (const auto caption : {kGradientsOnCaption, kGradientsOffCaption}) {
            const FakeOwner owner = FakeOwner::holding(caption, text, start, end);
            const std::u16string built =
                builtIT(owner, text, start.red, start.blue, start.green, trans);
            SCOPED_TRACE(show(built));
            for (const int tolerance : {0, 8}) {
                expectCompactOfBuilt(built, tolerance);
                if (::testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

// The drawn stream of spans: their units in order, a CR LF (also across spans) one break.
std::vector<DrawnUnit> drawnOfSpans(const std::vector<ColouredSpan>& spans) {
    std::u16string text;
    std::vector<std::optional<Argb>> colours;
    for (const ColouredSpan& span : spans) {
        text += span.text;
        colours.insert(colours.end(), span.text.size(), span.colour);
    }
    std::vector<DrawnUnit> drawn;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') {
            drawn.push_back({0, u"\r\n", colours[at]});
            ++at;
        } else if (text[at] == u'\r' || text[at] == u'\n') {
            drawn.push_back({0, std::u16string(1, text[at]), colours[at]});
        } else {
            drawn.push_back({text[at], {}, colours[at]});
        }
    }
    return drawn;
}

TEST(CompactInvariant, HoldsOnRandomSpans) {
    std::mt19937 random(77);
    const std::optional<Argb> colours[] = {std::nullopt, Argb{0xFF, {0xFF, 0, 0}},
                                           Argb{0x80, {0xFF, 0, 0}}, Argb{0xFF, {0xFC, 0x03, 0}},
                                           Argb{0xFF, {0, 0xFF, 0}}};
    std::uniform_int_distribution<std::size_t> colour(0, std::size(colours) - 1);
    std::uniform_int_distribution<std::size_t> count(0, 6);
    for (int round = 0; round < 10000; ++round) {
        std::vector<std::u16string> texts;
        for (std::size_t k = count(random); k > 0; --k) {
            texts.push_back(randomMarkupText(random, 4));
        }
        std::vector<ColouredSpan> spans;
        for (const std::u16string& text : texts) {
            spans.push_back({text, colours[colour(random)]});
        }
        for (const int tolerance : {0, 3}) {
            const std::u16string compact = writeCompact(spans, tolerance);
            SCOPED_TRACE(show(compact));
            expectSameDrawing(drawnOfSpans(spans), std::nullopt, compact, tolerance);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            ASSERT_EQ(compactMarkup(compact, tolerance), compact);
        }
    }
}

// What our reader draws: every unit of the drawn text with its colour (none for whitespace, which
// shows no colour), every line break as written, and the colour in force at the end.
struct ReadBack {
    std::vector<std::pair<std::u16string, std::optional<markup::Rgb>>> drawn;
    std::optional<markup::Rgb> endColour;
    bool operator==(const ReadBack&) const = default;
};

void PrintTo(const ReadBack& read, std::ostream* os) {
    for (const auto& [units, colour] : read.drawn) {
        *os << "[" << show(units);
        if (colour) {
            *os << " " << int{colour->red} << "," << int{colour->green} << "," << int{colour->blue};
        }
        *os << "]";
    }
}

ReadBack readBack(std::u16string_view text) {
    const GameReading reading = readGameMarkup(text);
    ReadBack read;
    for (const DrawnPiece& piece : reading.pieces) {
        const std::u16string_view units = text.substr(piece.begin, piece.length);
        const std::optional<markup::Rgb> colour =
            piece.colour ? std::optional<markup::Rgb>(piece.colour->rgb) : std::nullopt;
        if (piece.kind == DrawnPiece::Kind::Break) {
            read.drawn.push_back({u"break " + std::u16string(units), std::nullopt});
            continue;
        }
        for (const char16_t unit : units) {
            const bool blank = unit == u' ' || unit == u'\t';
            read.drawn.push_back({std::u16string(1, unit), blank ? std::nullopt : colour});
        }
    }
    if (reading.endColour) {
        read.endColour = reading.endColour->rgb;
    }
    return read;
}

// The compact form of a gradient's plan reads as its classic form reads: a CR and a LF of two
// codes are two line breaks in both, and a code around a whole text reads its markup in both.
TEST(CompactInvariant, ReadsAsTheClassicFormOfTheSamePlan) {
    std::mt19937 random(2024);
    const std::u16string_view pieces[] = {
        u"a", u"W", u" ", u"\t",         u"\r\n",       u"\r", u"\n", u"\r\n\r", u"\n\r", u"|",
        u"c", u"r", u"n", u"\U0001F600", u"|cFF00FF00", u"|n", u"|r", u"|c12",   u"0F",   u"||"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 30);
    std::uniform_int_distribution<std::size_t> stops(1, 4);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> space(0, 2);
    for (int round = 0; round < 4000; ++round) {
        std::u16string text;
        for (std::size_t count = length(random); count > 0; --count) {
            text += pieces[piece(random)];
        }
        markup::Gradient gradient;
        for (std::size_t k = stops(random); k > 0; --k) {
            gradient.stops.push_back({static_cast<std::uint8_t>(byte(random)),
                                      static_cast<std::uint8_t>(byte(random)),
                                      static_cast<std::uint8_t>(byte(random))});
        }
        gradient.space = static_cast<ColourSpace>(space(random));
        gradient.toEnd = round % 2 == 1;
        gradient.alpha = static_cast<std::uint8_t>(byte(random));
        const ColourPlan plan = gradientPlan(gradient, text);
        const std::u16string classic = writeClassic(plan);
        const std::u16string compact = writeCompact(plan);
        SCOPED_TRACE(show(classic));
        SCOPED_TRACE(show(compact));
        ASSERT_EQ(readBack(compact), readBack(classic));
    }
}

}  // namespace
}  // namespace test_support
