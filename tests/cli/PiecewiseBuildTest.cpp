// A long text built a piece at a time against the colour plan of the whole text and its writer,
// over every form, gradients of every kind, random texts full of what the compact writer carries
// from one character to the next (whitespace, line breaks, bars, "c" and hex digits after a
// bar), and pieces of a few characters so that every text is cut many times.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli/Colouring.h"
#include "cli/PiecewiseBuild.h"
#include "cli/Utf8.h"
#include "markup/ColourPlan.h"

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

TEST(PiecewiseBuildTest, WritesWhatTheWholePlanWrites) {
    std::mt19937 random(20261224);
    const std::vector<std::string> fixed{"", " ", "\r\n", "abc", "a|cFFFFFFFFb", "ab\r"};
    for (const markup::Gradient& gradient : gradients()) {
        for (const Form form : {Form::Classic, Form::Compact, Form::Html}) {
            for (const bool skipSpace : {false, true}) {
                cli::ColouringRequest request;
                request.form = form;
                request.skipSpace = skipSpace;
                if (!cli::PiecewiseBuild::takes(request, gradient)) {
                    continue;
                }
                for (int round = 0; round < 150; ++round) {
                    const std::string text = round < static_cast<int>(fixed.size())
                                                 ? fixed[static_cast<std::size_t>(round)]
                                                 : randomText(random);
                    const std::string whole = wholeBuild(request, gradient, text);
                    for (const std::size_t piece : {1, 2, 3, 7, 1000}) {
                        ASSERT_EQ(piecewiseBuild(request, gradient, text, piece), whole)
                            << "form " << static_cast<int>(form) << ", skip " << skipSpace
                            << ", stops " << gradient.stops.size() << ", pieces of " << piece
                            << ", text \"" << text << "\"";
                    }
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

}  // namespace
