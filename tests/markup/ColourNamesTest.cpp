// The forms a written colour may take (hex digits, CSS names, the game's player colours), and
// what is refused.
#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "markup/ColourNames.h"

namespace {

using markup::Argb;

// A row without a colour is an argument that must be refused.
struct ColourRow {
    const char* name;
    const char* argument;
    std::optional<Argb> colour;
};

TEST(ColourNamesTest, ReadsHexFormsAndNames) {
    // Prefixes keep the name sets apart: plain gold is FFD700 but game:gold is FFCC00, and skyblue
    // is unknown behind player:. The digit rows allow exactly six or eight, with or without a
    // hash.
    const ColourRow rows[]{
        {"hash and six digits", "#1a2B3c", Argb{0x40, {0x1A, 0x2B, 0x3C}}},
        {"six digits", "FFD700", Argb{0x40, {0xFF, 0xD7, 0x00}}},
        {"eight digits keep their alpha", "80102030", Argb{0x80, {0x10, 0x20, 0x30}}},
        {"hash and eight digits", "#00ABCDEF", Argb{0x00, {0xAB, 0xCD, 0xEF}}},
        {"name", "orange", Argb{0x40, {0xFF, 0xA5, 0x00}}},
        {"name in capitals", "SkyBlue", Argb{0x40, {0x87, 0xCE, 0xEB}}},
        {"grey and gray", "grey", Argb{0x40, {0x80, 0x80, 0x80}}},
        {"css green is not lime", "green", Argb{0x40, {0x00, 0x80, 0x00}}},
        {"five digits", "#12345", std::nullopt},
        {"seven digits", "1234567", std::nullopt},
        {"not hex", "#12345G", std::nullopt},
        {"hash before a name", "#red", std::nullopt},
        {"unknown name", "blurple", std::nullopt},
        {"player colour", "player:teal", Argb{0x40, {0x1C, 0xE6, 0xB9}}},
        {"player red is not css red", "player:red", Argb{0x40, {0xFF, 0x03, 0x03}}},
        {"two-word player colour", "player:lightblue", Argb{0x40, {0x7E, 0xBF, 0xF1}}},
        {"player colour with its space and capitals", "Player:Dark Green",
         Argb{0x40, {0x10, 0x62, 0x46}}},
        {"the last player colour", "player:peanut", Argb{0x40, {0xA4, 0x6F, 0x33}}},
        {"gold text", "game:gold", Argb{0x40, {0xFF, 0xCC, 0x00}}},
        {"css gold stays css gold", "gold", Argb{0x40, {0xFF, 0xD7, 0x00}}},
        {"unknown player colour", "player:blurple", std::nullopt},
        {"css name behind the player prefix", "player:skyblue", std::nullopt},
        {"prefix alone", "player:", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const ColourRow& row : rows) {
        // The second argument is the alpha for forms that carry none. A value other than FF shows
        // that it is really taken from the caller, while the eight-digit rows keep their own 80
        // and 00.
        EXPECT_EQ(markup::readColour(row.argument, 0x40), row.colour) << row.name;
    }
}

// Every player colour reads back by its own key, in player order, with the values the game uses.
TEST(ColourNamesTest, PlayerColoursReadByTheirKeys) {
    const std::span<const markup::NamedColour> players = markup::playerColours();
    // Has to stop the test on a wrong size, because the fixed indexes below would otherwise read
    // outside the span.
    ASSERT_EQ(players.size(), 24u);
    EXPECT_EQ(players.front().name, "Red");
    EXPECT_EQ(players[9].name, "Light Blue");
    EXPECT_EQ(players.back().name, "Peanut");
    for (const markup::NamedColour& player : players) {
        // Goes the whole way round: keyOf builds the written key from the display name, and
        // colourNamed has to find the same colour under it.
        EXPECT_EQ(markup::colourNamed(markup::keyOf(player)), player.rgb) << player.name;
    }
    // The key drops the space and the capitals of Dark Green, so a display name is not itself a
    // key.
    EXPECT_EQ(markup::keyOf(players[10]), "player:darkgreen");
    EXPECT_EQ(markup::keyOf(markup::goldTextColour()), "game:gold");
}

}  // namespace
