// The colours a user may name instead of giving hex digits, and the reading of a colour written
// either way: "#RRGGBB", "RRGGBB", "AARRGGBB" (also with "#"), hex digits in either case, a CSS
// colour name ("orange"), one of the game's 24 player colours ("player:teal",
// "player:lightblue") or its gold text colour ("game:gold"). Names are read without regard to
// case or spaces, so "-c red" stays CSS red and the player's red is "player:red".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "markup/Colour.h"

namespace markup {

inline constexpr std::string_view kPlayerPrefix = "player:";
inline constexpr std::string_view kGamePrefix = "game:";

struct NamedColour {
    std::string_view name;
    Rgb rgb;
    bool operator==(const NamedColour&) const = default;
};

// The 24 player colours in the game's player order, with the names map makers know them by.
std::span<const NamedColour> playerColours();

// The gold the game draws its own highlighted text in.
NamedColour goldTextColour();

// The name a colour argument uses for a player colour or the gold ("player:lightblue",
// "game:gold").
std::string keyOf(const NamedColour& colour);

std::optional<Rgb> colourNamed(std::string_view name);

// A colour written as hex digits or a name; one without its own alpha takes `alpha`.
std::optional<Argb> readColour(std::string_view written, std::uint8_t alpha);

}  // namespace markup
