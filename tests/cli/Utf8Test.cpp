// Strict UTF-8 decoding with the offset of the first bad sequence, and encoding back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "cli/Utf8.h"

namespace {

struct DecodeRow {
    const char* name;
    std::string bytes;
    std::u16string text;
    std::optional<std::size_t> badAt;
};

TEST(Utf8Test, DecodesOrStopsAtTheFirstBadSequence) {
    const DecodeRow rows[]{
        {"ascii", "abc", u"abc", std::nullopt},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         u"\u00E9\u20AC\U0001F600", std::nullopt},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", std::nullopt},
        {"last before surrogates", "\xED\x9F\xBF", u"\uD7FF", std::nullopt},
        {"stray continuation", "a\x80", u"a", 1},
        {"invalid lead byte", "ab\xFF", u"ab", 2},
        {"overlong two bytes", "\xC1\xBF", u"", 0},
        {"overlong three bytes", "x\xE0\x9F\xBF", u"x", 1},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", u"", 0},
        {"encoded surrogate", "\xED\xA0\x80", u"", 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"", 0},
        {"cut short by the end", "ab\xE2\x82", u"ab", 2},
        {"broken by an ascii byte", "\xE2\x41\x82", u"", 0},
        {"broken in the third byte", "\xE2\x82\x41", u"", 0},
        {"bad byte after a block of ascii", "abcdefghij\x80", u"abcdefghij", 10},
        {"bad byte inside a block of ascii",
         "abc\xFF"
         "defghijkl",
         u"abc", 3},
        {"long text", "abcdefgh\xC3\xA9ijklmnop\xF0\x9F\x98\x80q",
         u"abcdefgh\u00E9ijklmnop\U0001F600q", std::nullopt},
    };
    for (const DecodeRow& row : rows) {
        std::u16string text;
        EXPECT_EQ(cli::appendUtf16(row.bytes, text), row.badAt) << row.name;
        EXPECT_EQ(text, row.text) << row.name;
        // Counting checks as decoding does and counts the characters before the bad byte.
        const cli::Utf8Count count = cli::countUtf8(row.bytes);
        EXPECT_EQ(count.invalidAt, row.badAt) << row.name;
        const auto lowSurrogates = std::count_if(row.text.begin(), row.text.end(), [](char16_t u) {
            return u >= 0xDC00 && u <= 0xDFFF;
        });
        EXPECT_EQ(count.characters, row.text.size() - static_cast<std::size_t>(lowSurrogates))
            << row.name;
    }
}

TEST(Utf8Test, EncodesEveryLengthAndReplacesLoneSurrogates) {
    std::string bytes;
    cli::appendUtf8(u"a\u00E9\u20AC\U0001F600", bytes);
    EXPECT_EQ(bytes, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    bytes.clear();
    const char16_t lone[]{u'x', 0xD800, u'y', 0xDC00};
    cli::appendUtf8(std::u16string_view(lone, 4), bytes);
    EXPECT_EQ(bytes, "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

// Long texts go through the block copy: non-ASCII characters at every position around a block
// edge must come out as the plain encoding of each character would write them.
TEST(Utf8Test, BlockCopyKeepsCharactersAtEveryPosition) {
    const std::string ascii = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        std::u16string text(ascii.begin(), ascii.end());
        text.insert(at, u"\u00E9\U0001F600");
        std::string expected = ascii;
        expected.insert(at, "\xC3\xA9\xF0\x9F\x98\x80");
        std::string bytes = "x";
        cli::appendUtf8(text, bytes);
        EXPECT_EQ(bytes, "x" + expected) << "at " << at;
    }
}

// The characters of a line counted a word at a time, against a count of its lead bytes one by
// one: every length up to three words, with a four-byte character at every place in it, so that
// each falls in a whole word, in the overlapping last word and in the short tail.
TEST(Utf8Test, LeadsAreCountedAtEveryLengthAndPlace) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    for (std::size_t length = 0; length <= 24; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            std::string bytes(length, 'a');
            bytes.insert(at, emoji);
            for (const std::string& text : {bytes.substr(0, length), bytes}) {
                const auto leads = static_cast<std::size_t>(std::count_if(
                    text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
                EXPECT_EQ(cli::utf8Leads(text), leads) << "length " << text.size() << " at " << at;
            }
        }
    }
}

}  // namespace
