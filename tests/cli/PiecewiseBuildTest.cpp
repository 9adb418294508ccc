// A long text built a piece at a time against the colour plan of the whole text and its writer,
// over every form, gradients of every kind, random texts full of what the compact writer carries
// from one character to the next (whitespace, line breaks, bars, "c" and hex digits after a
// bar), and pieces of a few characters so that every text is cut many times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "cli/Colouring.h"
#include "cli/PiecewiseBuild.h"
#include "cli/Utf8.h"
#include "markup/ColourPlan.h"
#include "markup/Reader.h"
#include "markup/ReadingInParts.h"

namespace {

using cli::Form;

std::vector<markup::Gradient> gradients() {
    using markup::ColourSpace;
    const markup::Rgb red{0xFF, 0, 0}, blue{0, 0, 0xFF}, gold{0xFF, 0xD7, 0}, black{0, 0, 0};
    return {
        {{red, blue}, {}, ColourSpace::Rgb, false, 0xFF},
        {{red, blue}, {}, ColourSpace::Rgb, true, 0x80},
        {{gold}, {}, ColourSpace::Rgb, false, 0xFF},
        {{red, red}, {}, ColourSpace::Rgb, false, 0xFF},
        {{red, gold, blue}, {}, ColourSpace::Oklab, false, 0xFF},
        {{red, gold, blue, black}, {0, 0.5, 0.5, 1}, ColourSpace::Hsv, true, 0x00},
    };
}

std::string randomText(std::mt19937& random) {
    static const std::vector<std::string> pieces{
        "a",          "c",           "C",    "r",        "n",
        "F",          "0",           "|",    "||",       "|c",
        "|cFF00FF00", "|r",          "|n",   " ",        "\t",
        "\r",         "\n",          "\r\n", "\xC3\xA9", "\xF0\x9F\x98\x80",
        "word",       "longer words"};
    const std::size_t length = random() % 60;
    std::string text;
    for (std::size_t k = 0; k < length; ++k) {
        text += pieces[random() % pieces.size()];
    }
    return text;
}

std::string wholeBuild(const cli::ColouringRequest& request, const markup::Gradient& gradient,
                       const std::string& text) {
    std::u16string units;
    cli::appendUtf16(text, units);
    std::string bytes;
    cli::appendUtf8(cli::colourText(request, gradient, units).markup, bytes);
    return bytes;
}

std::string piecewiseBuild(const cli::ColouringRequest& request, const markup::Gradient& gradient,
                           const std::string& text, std::size_t pieceCharacters,
                           std::string* problem = nullptr) {
    std::string bytes;
    const std::string over =
        cli::PiecewiseBuild(request, gradient, pieceCharacters).write(text, [&](auto piece) {
            bytes.append(piece);
            return true;
        });
    if (problem != nullptr) {
        *problem = over;
    }
    return bytes;
}

// Every form, with and without a code on spaces, and the compact form with near colours merged
// and with every colour merged into one, for every gradient: all of them are built in pieces.
std::vector<std::pair<cli::ColouringRequest, markup::Gradient>> requests() {
    std::vector<std::pair<cli::ColouringRequest, markup::Gradient>> all;
    for (const markup::Gradient& gradient : gradients()) {
        for (const Form form : {Form::Classic, Form::Compact, Form::Html}) {
            for (const bool skipSpace : {false, true}) {
                cli::ColouringRequest request;
                request.form = form;
                request.skipSpace = skipSpace;
                all.emplace_back(request, gradient);
            }
        }
        for (const int tolerance : {16, 256}) {
            cli::ColouringRequest request;
            request.form = Form::Compact;
            request.mergeTolerance = tolerance;
            all.emplace_back(request, gradient);
        }
    }
    return all;
}

TEST(PiecewiseBuildTest, WritesWhatTheWholePlanWrites) {
    std::mt19937 random(20261224);
    const std::vector<std::string> fixed{"", " ", "\r\n", "abc", "a|cFFFFFFFFb", "ab\r"};
    for (const auto& [request, gradient] : requests()) {
        const Form form = request.form;
        for (int round = 0; round < 150; ++round) {
            const std::string text = round < static_cast<int>(fixed.size())
                                         ? fixed[static_cast<std::size_t>(round)]
                                         : randomText(random);
            const std::string whole = wholeBuild(request, gradient, text);
            for (const std::size_t piece : {1, 2, 3, 7, 1000}) {
                ASSERT_EQ(piecewiseBuild(request, gradient, text, piece), whole)
                    << "form " << static_cast<int>(form) << ", skip " << request.skipSpace
                    << ", merged " << request.mergeTolerance << ", stops " << gradient.stops.size()
                    << ", pieces of " << piece << ", text \"" << text << "\"";
            }
        }
    }
}

// A long text's codes are written run by run, its runs found over many pieces at once and cut
// where the pieces end: texts of thousands of characters, over gradients whose runs are long
// (two close stops, hard steps, many stops), against the whole plan.
TEST(PiecewiseBuildTest, LongTextsWrittenInRunsAreWhatTheWholePlanWrites) {
    using markup::ColourSpace;
    const markup::Rgb red{0xFF, 0, 0}, blue{0, 0, 0xFF}, gold{0xFF, 0xD7, 0};
    const std::vector<markup::Gradient> runsOfMany{
        {{{10, 10, 10}, {14, 12, 11}}, {}, ColourSpace::Rgb, false, 0xFF},
        {{red, blue, gold},
         {},
         ColourSpace::Rgb,
         true,
         0x40,
         markup::HueDirection::Shorter,
         {5, 0}},
        {{red, gold, blue, red, gold}, {}, ColourSpace::Rgb, false, 0xFF},
    };
    std::mt19937 random(7);
    for (const markup::Gradient& gradient : runsOfMany) {
        std::string text;
        while (text.size() < 30000) {
            text += randomText(random);
        }
        for (const Form form : {Form::Classic, Form::Html}) {
            for (const bool skipSpace : {false, true}) {
                cli::ColouringRequest request;
                request.form = form;
                request.skipSpace = skipSpace;
                const std::string whole = wholeBuild(request, gradient, text);
                for (const std::size_t piece : {3, 1000}) {
                    ASSERT_EQ(piecewiseBuild(request, gradient, text, piece), whole)
                        << "form " << static_cast<int>(form) << ", skip " << skipSpace << ", stops "
                        << gradient.stops.size() << ", pieces of " << piece;
                }
            }
        }
    }
}

// Under a budget the build is written whole at its size and not at all a byte below, in every
// form and whatever the pieces.
TEST(PiecewiseBuildTest, KeepsToTheBudget) {
    const markup::Gradient gradient{{{0xFF, 0, 0}, {0, 0, 0xFF}}, {}, {}, false, 0xFF};
    const std::string text = "a fairly long line | of words\r\nand more";
    for (const Form form : {Form::Classic, Form::Compact, Form::Html}) {
        cli::ColouringRequest request;
        request.form = form;
        const std::string whole = wholeBuild(request, gradient, text);
        for (const std::size_t piece : {1, 5, 1000}) {
            std::string problem;
            request.maxBytes = whole.size();
            EXPECT_EQ(piecewiseBuild(request, gradient, text, piece, &problem), whole);
            EXPECT_EQ(problem, "");
            request.maxBytes = whole.size() - 1;
            EXPECT_EQ(piecewiseBuild(request, gradient, text, piece, &problem), "");
            EXPECT_NE(problem.find("over the limit of " + std::to_string(whole.size() - 1)),
                      std::string::npos)
                << problem;
        }
    }
}

// What a reading draws, a unit at a time: each unit of text with its colour, each break as
// written. Pieces of one run may be cut anywhere, so only this is the same between readings.
struct Drawn {
    std::u16string units;
    std::optional<markup::Argb> colour;
    bool lineBreak;
    bool operator==(const Drawn&) const = default;
};

void PrintTo(const Drawn& drawn, std::ostream* out) {
    std::string bytes;
    cli::appendUtf8(drawn.units, bytes);
    *out << (drawn.lineBreak ? "break " : "") << '"' << bytes << '"';
    if (drawn.colour) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", drawn.colour->alpha,
                      drawn.colour->rgb.red, drawn.colour->rgb.green, drawn.colour->rgb.blue);
        *out << ' ' << hex;
    }
}

void addDrawn(const markup::DrawnPiece& piece, std::u16string_view text, std::vector<Drawn>& to) {
    const std::u16string_view units = text.substr(piece.begin, piece.length);
    if (piece.kind == markup::DrawnPiece::Kind::Break) {
        to.push_back({std::u16string(units), piece.colour, true});
        return;
    }
    for (const char16_t unit : units) {
        to.push_back({std::u16string(1, unit), piece.colour, false});
    }
}

markup::ReadingTotals readInto(Form form, std::u16string_view text, std::vector<Drawn>& to) {
    const auto add = [&](const markup::DrawnPiece& piece) { addDrawn(piece, text, to); };
    return form == Form::Html ? markup::forEachHtmlPiece(text, add)
                              : markup::forEachDrawnPiece(text, add);
}

// The pieces of a build, read as they come wherever they are cut, draw what the whole build
// draws, so that a preview can read a long build a piece at a time.
TEST(PiecewiseBuildTest, PiecesReadInPartsDrawWhatTheWholeBuildDraws) {
    std::mt19937 random(20261225);
    for (const auto& [request, gradient] : requests()) {
        const Form form = request.form;
        for (int round = 0; round < 100; ++round) {
            const std::string text = randomText(random);
            std::u16string whole;
            cli::appendUtf16(wholeBuild(request, gradient, text), whole);
            std::vector<Drawn> expected;
            readInto(form, whole, expected);
            for (const std::size_t pieceCharacters : {1, 2, 3, 7}) {
                std::vector<Drawn> drawn;
                markup::ReadingInParts reading(form == Form::Html ? markup::MarkupKind::Html
                                                                  : markup::MarkupKind::Game);
                const auto add = [&](const markup::DrawnPiece& piece, std::u16string_view units) {
                    addDrawn(piece, units, drawn);
                };
                cli::PiecewiseBuild(request, gradient, pieceCharacters)
                    .write(text, [&](std::string_view piece) {
                        std::u16string units;
                        cli::appendUtf16(piece, units);
                        reading.take(units, add);
                        return true;
                    });
                reading.finish(add);
                const auto differs =
                    std::mismatch(drawn.begin(), drawn.end(), expected.begin(), expected.end());
                ASSERT_EQ(drawn, expected)
                    << "first difference at " << (differs.first - drawn.begin()) << ": "
                    << testing::PrintToString(std::vector<Drawn>(differs.first, drawn.end()))
                    << " against "
                    << testing::PrintToString(std::vector<Drawn>(differs.second, expected.end()))
                    << "form " << static_cast<int>(form) << ", skip " << request.skipSpace
                    << ", stops " << gradient.stops.size() << ", pieces of " << pieceCharacters
                    << ", text \"" << text << "\"";
            }
        }
    }
}

}  // namespace
