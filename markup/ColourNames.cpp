/*
 * Turns what a user writes for a colour, hex digits or a name, into colour values, and builds the
 * keys by which the game's own colours are named. readColour tries hex first and hands anything
 * else without a '#' to colourNamed. There a folded name with a player or game prefix is searched
 * among the game's colours, and a name without one among the CSS colours. The two sets stay apart
 * because they share names with different values: plain "red" is FF0000, the player's red FF0303.
 * The tables are constant, so the lookups keep no state.
 */
#include "markup/ColourNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace markup {

namespace {

// Values as CSS defines them (CSS Color Module Level 4, the named colours).
constexpr std::array kCssColours{
    NamedColour{"aqua", {0x00, 0xFF, 0xFF}},        NamedColour{"aquamarine", {0x7F, 0xFF, 0xD4}},
    NamedColour{"beige", {0xF5, 0xF5, 0xDC}},       NamedColour{"black", {0x00, 0x00, 0x00}},
    NamedColour{"blue", {0x00, 0x00, 0xFF}},        NamedColour{"brown", {0xA5, 0x2A, 0x2A}},
    NamedColour{"chartreuse", {0x7F, 0xFF, 0x00}},  NamedColour{"chocolate", {0xD2, 0x69, 0x1E}},
    NamedColour{"coral", {0xFF, 0x7F, 0x50}},       NamedColour{"crimson", {0xDC, 0x14, 0x3C}},
    NamedColour{"cyan", {0x00, 0xFF, 0xFF}},        NamedColour{"darkblue", {0x00, 0x00, 0x8B}},
    NamedColour{"darkgreen", {0x00, 0x64, 0x00}},   NamedColour{"darkorange", {0xFF, 0x8C, 0x00}},
    NamedColour{"darkred", {0x8B, 0x00, 0x00}},     NamedColour{"deeppink", {0xFF, 0x14, 0x93}},
    NamedColour{"deepskyblue", {0x00, 0xBF, 0xFF}}, NamedColour{"firebrick", {0xB2, 0x22, 0x22}},
    NamedColour{"forestgreen", {0x22, 0x8B, 0x22}}, NamedColour{"fuchsia", {0xFF, 0x00, 0xFF}},
    NamedColour{"gold", {0xFF, 0xD7, 0x00}},        NamedColour{"goldenrod", {0xDA, 0xA5, 0x20}},
    NamedColour{"gray", {0x80, 0x80, 0x80}},        NamedColour{"green", {0x00, 0x80, 0x00}},
    NamedColour{"grey", {0x80, 0x80, 0x80}},        NamedColour{"hotpink", {0xFF, 0x69, 0xB4}},
    NamedColour{"indigo", {0x4B, 0x00, 0x82}},      NamedColour{"ivory", {0xFF, 0xFF, 0xF0}},
    NamedColour{"khaki", {0xF0, 0xE6, 0x8C}},       NamedColour{"lavender", {0xE6, 0xE6, 0xFA}},
    NamedColour{"lightblue", {0xAD, 0xD8, 0xE6}},   NamedColour{"lime", {0x00, 0xFF, 0x00}},
    NamedColour{"limegreen", {0x32, 0xCD, 0x32}},   NamedColour{"magenta", {0xFF, 0x00, 0xFF}},
    NamedColour{"maroon", {0x80, 0x00, 0x00}},      NamedColour{"navy", {0x00, 0x00, 0x80}},
    NamedColour{"olive", {0x80, 0x80, 0x00}},       NamedColour{"orange", {0xFF, 0xA5, 0x00}},
    NamedColour{"orchid", {0xDA, 0x70, 0xD6}},      NamedColour{"peru", {0xCD, 0x85, 0x3F}},
    NamedColour{"pink", {0xFF, 0xC0, 0xCB}},        NamedColour{"plum", {0xDD, 0xA0, 0xDD}},
    NamedColour{"purple", {0x80, 0x00, 0x80}},      NamedColour{"red", {0xFF, 0x00, 0x00}},
    NamedColour{"royalblue", {0x41, 0x69, 0xE1}},   NamedColour{"salmon", {0xFA, 0x80, 0x72}},
    NamedColour{"sienna", {0xA0, 0x52, 0x2D}},      NamedColour{"silver", {0xC0, 0xC0, 0xC0}},
    NamedColour{"skyblue", {0x87, 0xCE, 0xEB}},     NamedColour{"slategray", {0x70, 0x80, 0x90}},
    NamedColour{"springgreen", {0x00, 0xFF, 0x7F}}, NamedColour{"steelblue", {0x46, 0x82, 0xB4}},
    NamedColour{"tan", {0xD2, 0xB4, 0x8C}},         NamedColour{"teal", {0x00, 0x80, 0x80}},
    NamedColour{"tomato", {0xFF, 0x63, 0x47}},      NamedColour{"turquoise", {0x40, 0xE0, 0xD0}},
    NamedColour{"violet", {0xEE, 0x82, 0xEE}},      NamedColour{"wheat", {0xF5, 0xDE, 0xB3}},
    NamedColour{"white", {0xFF, 0xFF, 0xFF}},       NamedColour{"yellow", {0xFF, 0xFF, 0x00}},
};

// The colour of 6 or 8 hex digits; 6 digits take `alpha`. nullopt when any digit is not hex.
std::optional<Argb> hexColour(std::string_view digits, std::uint8_t alpha) {
    // Room for eight units, so the caller must not pass more digits than that; readColour passes 6
    // or 8.
    std::array<char16_t, 8> units{};
    // Going through unsigned char keeps a byte such as E9 at 00E9; where char is signed, a direct
    // cast would give FFE9.
    std::transform(digits.begin(), digits.end(), units.begin(),
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
    std::optional<Argb> colour = readHexColour(units.data(), static_cast<int>(digits.size()));
    // readHexColour has set alpha to FF for six digits, so the caller's value replaces it; eight
    // digits keep the alpha they carry in their first two.
    if (colour && digits.size() == 6) {
        colour->alpha = alpha;
    }
    return colour;
}

// The game's player colours in player order, as an open map-building library lists them.
constexpr std::array kPlayerColours{
    NamedColour{"Red", {0xFF, 0x03, 0x03}},        NamedColour{"Blue", {0x00, 0x42, 0xFF}},
    NamedColour{"Teal", {0x1C, 0xE6, 0xB9}},       NamedColour{"Purple", {0x54, 0x00, 0x81}},
    NamedColour{"Yellow", {0xFF, 0xFC, 0x00}},     NamedColour{"Orange", {0xFE, 0x8A, 0x0E}},
    NamedColour{"Green", {0x20, 0xC0, 0x00}},      NamedColour{"Pink", {0xE5, 0x5B, 0xB0}},
    NamedColour{"Gray", {0x95, 0x96, 0x97}},       NamedColour{"Light Blue", {0x7E, 0xBF, 0xF1}},
    NamedColour{"Dark Green", {0x10, 0x62, 0x46}}, NamedColour{"Brown", {0x4E, 0x2A, 0x04}},
    NamedColour{"Maroon", {0x9B, 0x00, 0x00}},     NamedColour{"Navy", {0x00, 0x00, 0xC3}},
    NamedColour{"Turquoise", {0x00, 0xEA, 0xFF}},  NamedColour{"Violet", {0xBE, 0x00, 0xFE}},
    NamedColour{"Wheat", {0xEB, 0xCD, 0x87}},      NamedColour{"Peach", {0xF8, 0xA4, 0x8B}},
    NamedColour{"Mint", {0xBF, 0xFF, 0x80}},       NamedColour{"Lavender", {0xDC, 0xB9, 0xEB}},
    NamedColour{"Coal", {0x28, 0x28, 0x28}},       NamedColour{"Snow", {0xEB, 0xF0, 0xFF}},
    NamedColour{"Emerald", {0x00, 0x78, 0x1E}},    NamedColour{"Peanut", {0xA4, 0x6F, 0x33}},
};

// The colour the game writes its own highlighted text in (gold costs, hero names).
constexpr NamedColour kGoldText{"Gold", {0xFF, 0xCC, 0x00}};

// Lower case with the spaces taken out: the key a name is looked up by ("Light Blue" is
// "lightblue").
std::string folded(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    // Spaces alone are dropped: a tab or hyphen stays in the key and keeps the name from matching.
    for (const unsigned char c : name) {
        if (c != ' ') {
            key.push_back(static_cast<char>(std::tolower(c)));
        }
    }
    return key;
}

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
// An entry's index is its place in player order, so reordering the table changes what an index
// means.
std::span<const NamedColour> playerColours() {
    return kPlayerColours;
}

NamedColour goldTextColour() {
    return kGoldText;
}

// An entry equal to kGoldText gets the game prefix, and whatever else is passed gets the player
// prefix, a CSS entry included. The prefix is not folded, while colourNamed compares against a
// folded key, so both prefixes must be lower case and free of spaces or their names could not be
// found.
std::string keyOf(const NamedColour& colour) {
    return std::string(colour == kGoldText ? kGamePrefix : kPlayerPrefix) + folded(colour.name);
}

std::optional<Rgb> colourNamed(std::string_view name) {
    // The whole input is folded, prefix included, so case and spaces do not matter anywhere in it.
    const std::string key = folded(name);
    if (key.starts_with(kPlayerPrefix) || key.starts_with(kGamePrefix)) {
        for (const NamedColour& entry : kPlayerColours) {
            if (keyOf(entry) == key) {
                return entry.rgb;
            }
        }
        if (keyOf(kGoldText) == key) {
            return kGoldText.rgb;
        }
        // A prefixed name that is unknown ends here rather than falling through to a CSS colour.
        return std::nullopt;
    }
    for (const NamedColour& entry : kCssColours) {
        // CSS names are stored already folded and can be compared directly: "Light Blue" becomes
        // "lightblue" and gives ADD8E6. A new entry with a capital or a space would never match.
        if (entry.name == key) {
            return entry.rgb;
        }
    }
    return std::nullopt;
}

std::optional<Argb> readColour(std::string_view written, std::uint8_t alpha) {
    const bool hashed = written.starts_with('#');
    const std::string_view digits = hashed ? written.substr(1) : written;
    // The length alone does not decide, since names can have 6 or 8 letters too: "orange" gets in
    // here, fails on its 'o' and goes on to the name lookup.
    if (digits.size() == 6 || digits.size() == 8) {
        if (const auto colour = hexColour(digits, alpha)) {
            return colour;
        }
    }
    // A '#' promises hex digits, so "#gold" and "#12345" are refused instead of being tried as
    // names.
    if (hashed) {
        return std::nullopt;
    }
    if (const auto rgb = colourNamed(written)) {
        // Names carry no alpha of their own and take the caller's, as six hex digits do.
        return Argb{alpha, *rgb};
    }
    return std::nullopt;
}

}  // namespace markup
