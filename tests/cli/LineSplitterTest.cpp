// The line splitter against a plain model that splits the whole input at once, for every way of
// cutting the input into two or three chunks, so that breaks and CR LF pairs across a chunk edge
// are covered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/LineSplitter.h"

namespace {

// Pushes every input through LineSplitter in chunks and compares the lines with those plainSplit
// finds in the uncut string. Both sides are gathered as SplitLine values, whose equality covers
// the break bytes and the offset in the whole input as well as the text. chunkedSplit calls finish
// after the last push, since the end of the input is not known before.
struct SplitLine {
    std::string text;
    std::string lineBreak;
    std::size_t offset;
    bool operator==(const SplitLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SplitLine& line) {
    return out << "{\"" << line.text << "\", " << line.lineBreak.size() << " break bytes, at "
               << line.offset << "}";
}

// Scans the whole input byte by byte: CR LF, LF and CR end a line.
std::vector<SplitLine> plainSplit(const std::string& input) {
    std::vector<SplitLine> lines;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < input.size(); ++at) {
        if (input[at] != '\r' && input[at] != '\n') {
            continue;
        }
        // compare stops at the end of the string, so a final CR counts as a break of one byte. In
        // "a\r\r\nb" the CR at 1 stands alone and the one at 2 takes the LF with it.
        const std::size_t length = input.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({input.substr(begin, at - begin), input.substr(at, length), begin});
        at += length - 1;
        begin = at + 1;
    }
    // After a final break begin equals the size, so no empty line is added.
    if (begin < input.size()) {
        lines.push_back({input.substr(begin), "", begin});
    }
    return lines;
}

std::vector<SplitLine> chunkedSplit(const std::string& input,
                                    const std::vector<std::size_t>& cuts) {
    std::vector<SplitLine> lines;
    // Copies the bytes into strings, so the comparison does not depend on how long those behind
    // the line last.
    const auto collect = [&](const cli::Line& line) {
        lines.push_back({std::string(line.text), std::string(line.lineBreak), line.offset});
    };
    cli::LineSplitter splitter;
    std::size_t from = 0;
    // Cuts are offsets into the whole input and must not decrease, as cut - from is unsigned;
    // equal cuts push an empty chunk.
    for (const std::size_t cut : cuts) {
        splitter.push(std::string_view(input).substr(from, cut - from), collect);
        from = cut;
    }
    splitter.push(std::string_view(input).substr(from), collect);
    splitter.finish(collect);
    return lines;
}

TEST(LineSplitterTest, AnyChunkingSplitsAsTheWholeInput) {
    const std::vector<std::pair<const char*, std::string>> inputs{
        {"LF lines", "one\ntwo\n"},
        {"CR LF lines", "one\r\ntwo\r\n"},
        {"lone CRs", "a\rb\r"},
        {"CR before CR LF", "a\r\r\nb"},
        {"LF CR is two breaks", "a\n\rb"},
        {"empty lines", "\n\r\n\r"},
        {"no final break", "ab\ncd"},
        {"final CR", "ab\r"},
        {"one line", "abcdef"},
        {"kinds of break taking turns", "a\nb\rc\r\nd\n\ne\rf\r\r\ng\nh"},
        // A break is looked for in blocks of 32 bytes first: breaks at either edge of a block,
        // none in a whole block, and a CR LF across the blocks' edge.
        {"lines about a block long", std::string(31, 'a') + "\n" + std::string(32, 'b') + "\r\n" +
                                         std::string(31, 'c') + "\r\n" + std::string(33, 'd') +
                                         "\r" + std::string(70, 'e') + "\n\n" +
                                         std::string(40, 'f')},
    };
    for (const auto& [name, input] : inputs) {
        const std::vector<SplitLine> expected = plainSplit(input);
        for (std::size_t first = 0; first <= input.size(); ++first) {
            for (std::size_t second = first; second <= input.size(); ++second) {
                ASSERT_EQ(chunkedSplit(input, {first, second}), expected)
                    << name << ", cut at " << first << " and " << second;
            }
        }
    }
}

TEST(LineSplitterTest, LinesAndBreaksAsWritten) {
    const std::vector<SplitLine> expected{
        {"ab", "\r\n", 0}, {"", "\n", 4}, {"c", "\r", 5}, {"d", "", 7}};
    EXPECT_EQ(chunkedSplit("ab\r\n\nc\rd", {}), expected);
    // The chunking test is only as good as its model, so plainSplit is held to the same
    // handwritten lines.
    EXPECT_EQ(plainSplit("ab\r\n\nc\rd"), expected);
}

TEST(LineSplitterTest, EmptyInputHasNoLine) {
    EXPECT_TRUE(chunkedSplit("", {0, 0}).empty());
}

}  // namespace
