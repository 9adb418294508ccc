// The lines of a list written straight from bytes to bytes against the colour plan and its
// writer for the same line, over gradients of every kind and random lines of every length class.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli/DirectLines.h"
#include "cli/Utf8.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace {

struct GradientRow {
    const char* name;
    markup::Gradient gradient;
};

std::vector<GradientRow> gradientRows() {
    using markup::ColourSpace;
    const markup::Rgb red{0xFF, 0, 0}, blue{0, 0, 0xFF}, gold{0xFF, 0xD7, 0}, black{0, 0, 0};
    return {
        {"two stops in rgb", {{red, blue}, {}, ColourSpace::Rgb, false, 0xFF}},
        {"two stops to the end, alpha 80", {{red, blue}, {}, ColourSpace::Rgb, true, 0x80}},
        {"one stop", {{gold}, {}, ColourSpace::Rgb, false, 0xFF}},
        {"three stops in oklab", {{red, gold, blue}, {}, ColourSpace::Oklab, false, 0xFF}},
        {"close colours, runs of one colour",
         {{{10, 10, 10}, {12, 13, 10}}, {}, ColourSpace::Rgb, false, 0xFF}},
        {"positions with a hard edge",
         {{red, gold, blue, black}, {0, 0.5, 0.5, 1}, ColourSpace::Hsv, true, 0x00}},
    };
}

// Lines of 0 to 2000 characters from a mix of ASCII, whitespace and two- to four-byte characters;
// lengths beyond the kept ones come up too, and half the lines have no bar.
std::string randomLine(std::mt19937& random) {
    static const std::vector<std::string> pieces{
        "a", "Z", "7", " ", "\t", "  ", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "|"};
    const std::size_t lengths[]{0, 1, 2, 5, 17, 256, 257, 300, 2000};
    const std::size_t length = lengths[random() % std::size(lengths)];
    const std::size_t kinds = random() % 2 == 0 ? pieces.size() : pieces.size() - 1;
    std::string line;
    for (std::size_t k = 0; k < length; ++k) {
        line += pieces[random() % kinds];
    }
    return line;
}

// What the plan writers write for the line, as UTF-8.
std::string planned(const markup::Gradient& gradient, cli::Form form, bool skip,
                    const std::string& line) {
    std::u16string text;
    cli::appendUtf16(line, text);
    if (text.empty()) {
        return {};
    }
    const markup::ColourPlan plan = markup::gradientPlan(gradient, text);
    const markup::WriteOptions options{.skipWhitespace = skip};
    std::string bytes;
    switch (form) {
        case cli::Form::Classic:
            cli::appendUtf8(markup::writeClassic(plan, options), bytes);
            break;
        case cli::Form::Html:
            cli::appendUtf8(markup::writeHtml(plan, options), bytes);
            break;
        case cli::Form::Compact:
            cli::appendUtf8(markup::writeCompact(plan), bytes);
            break;
    }
    return bytes;
}

TEST(DirectLinesTest, WritesWhatThePlanWritersWrite) {
    std::mt19937 random(11);
    for (const GradientRow& row : gradientRows()) {
        for (const cli::Form form : {cli::Form::Classic, cli::Form::Html, cli::Form::Compact}) {
            for (const bool skip : {false, true}) {
                cli::DirectLines lines(row.gradient, form, skip);
                for (int k = 0; k < 200; ++k) {
                    const std::string line = randomLine(random);
                    cli::OutputBuffer out;
                    out.append("before");
                    ASSERT_TRUE(lines.append(line, out));
                    ASSERT_EQ(out.view(), "before" + planned(row.gradient, form, skip, line))
                        << row.name
                        << (form == cli::Form::Html      ? ", html"
                            : form == cli::Form::Compact ? ", compact"
                                                         : "")
                        << (skip ? ", skipping whitespace" : "") << ": " << line;
                }
            }
        }
    }
}

TEST(DirectLinesTest, KnownLines) {
    const markup::Gradient redBlue{{{0xFF, 0, 0}, {0, 0, 0xFF}}, {}, markup::ColourSpace::Rgb};
    cli::DirectLines classic(redBlue, cli::Form::Classic, true);
    cli::OutputBuffer out;
    classic.append("a \xC3\xA9", out);
    EXPECT_EQ(out.view(), "|cFFFF0000a|r |cFF5500AA\xC3\xA9|r");
    cli::DirectLines html(redBlue, cli::Form::Html, false);
    out.clear();
    html.append("ab", out);
    EXPECT_EQ(out.view(), "<font color='#FF0000'>a</font><font color='#7F007F'>b</font>");
}

// A line is written before it is known to be UTF-8 (as ASCII first, then counted), by each form
// and gradient in its own way: every one must stop at a bad sequence and leave nothing of the
// line behind.
TEST(DirectLinesTest, WritesNothingForALineThatIsNotUtf8) {
    struct BadLine {
        const char* name;
        std::string bytes;
    };
    const std::string longAscii(300, 'x');
    const BadLine lines[]{
        {"stray continuation first",
         "\x80"
         "abc"},
        {"cut short after ascii", "abc\xC3("},
        {"cut short by the end", "ab \xE2\x82"},
        {"bad after a good character", "\xC3\xA9\xFF"},
        {"overlong after a bar", "|a\xC1\xBF"},
        {"beyond the kept lengths", longAscii + "\xC3\xA9\xED\xA0\x80"},
    };
    const markup::Gradient redBlue{{{0xFF, 0, 0}, {0, 0, 0xFF}}, {}, markup::ColourSpace::Rgb};
    const markup::Gradient gold{{{0xFF, 0xD7, 0}}, {}, markup::ColourSpace::Rgb};
    for (const markup::Gradient& gradient : {redBlue, gold}) {
        for (const cli::Form form : {cli::Form::Classic, cli::Form::Html, cli::Form::Compact}) {
            for (const bool skip : {false, true}) {
                cli::DirectLines direct(gradient, form, skip);
                for (const BadLine& line : lines) {
                    cli::OutputBuffer out;
                    out.append("kept");
                    EXPECT_FALSE(direct.append(line.bytes, out))
                        << line.name << ", stops " << gradient.stops.size() << ", form "
                        << static_cast<int>(form) << ", skip " << skip;
                    EXPECT_EQ(out.view(), "kept") << line.name;
                }
            }
        }
    }
}

}  // namespace
