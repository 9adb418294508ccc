// The listing of --decode written as it is read: a long run escaped in slices and handed on
// while it is written must come out as the run written whole.
#include "cli/RunListing.h"

#include <gtest/gtest.h>

#include <string>

#include "markup/Reader.h"

namespace {

using markup::DrawnPiece;

std::string listed(cli::ListingStyle style, std::u16string_view text,
                   const std::vector<DrawnPiece>& pieces, std::size_t* drains = nullptr) {
    std::string out;
    std::string handedOn;
    cli::RunListing listing(style, text, out, [&] {
        handedOn += out;
        out.clear();
        if (drains != nullptr) {
            ++*drains;
        }
    });
    for (const DrawnPiece& piece : pieces) {
        listing.take(piece);
    }
    listing.finish();
    return handedOn + out;
}

TEST(RunListingTest, RunsJoinAcrossPiecesAndBreaksStandAlone) {
    const std::u16string text = u"ab|cFFFF0000c\"\r\nd";
    const markup::Argb red{0xFF, {0xFF, 0, 0}};
    const std::vector<DrawnPiece> pieces = {
        {DrawnPiece::Kind::Text, 0, 1, std::nullopt}, {DrawnPiece::Kind::Text, 1, 1, std::nullopt},
        {DrawnPiece::Kind::Text, 12, 2, red},         {DrawnPiece::Kind::Break, 14, 2, red},
        {DrawnPiece::Kind::Text, 16, 1, red},
    };
    EXPECT_EQ(listed(cli::ListingStyle::Table, text, pieces),
              "\"ab\"\tdefault\n\"c\\\"\"\tFFFF0000\n\"\\r\\n\"\tbreak\n\"d\"\tFFFF0000\n");
    EXPECT_EQ(listed(cli::ListingStyle::Json, text, pieces),
              "[{\"text\":\"ab\",\"colour\":null},{\"text\":\"c\\\"\",\"colour\":\"FFFF0000\"},"
              "{\"break\":\"\\r\\n\"},{\"text\":\"d\",\"colour\":\"FFFF0000\"}]\n");
}

// A pair of surrogates that stands across the end of a slice stays one character, and the
// listing is handed on within the piece.
TEST(RunListingTest, LongPieceIsEscapedInSlicesWithoutSplittingACharacter) {
    std::u16string text(65535, u'a');
    text += u"\U0001F600";
    text += std::u16string(400000, u'\t');
    std::string expected = "\"" + std::string(65535, 'a') + "\xF0\x9F\x98\x80";
    for (int k = 0; k < 400000; ++k) {
        expected += "\\t";
    }
    expected += "\"\tdefault\n";
    std::size_t drains = 0;
    EXPECT_EQ(listed(cli::ListingStyle::Table, text,
                     {{DrawnPiece::Kind::Text, 0, text.size(), std::nullopt}}, &drains),
              expected);
    EXPECT_GT(drains, 0U);
}

}  // namespace
