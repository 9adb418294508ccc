// The byte limits the game puts on a text, counted in UTF-8 bytes with the colour codes: what
// fits in a chat line, a lobby chat line, a string kept in the map's object data and a script
// string, and which of them a text of a given size exceeds.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace markup {

struct GameBudget {
    std::u16string_view name;
    std::size_t bytes;
};

inline constexpr std::array<GameBudget, 4> kGameBudgets{{
    {u"chat line", 127},
    {u"lobby chat", 254},
    {u"object data string", 1023},
    {u"script string", 4096},
}};

// One flag per entry of kGameBudgets, in its order: true where `bytes` is more than the budget.
constexpr std::array<bool, kGameBudgets.size()> exceededBudgets(std::size_t bytes) {
    std::array<bool, kGameBudgets.size()> exceeded{};
    for (std::size_t i = 0; i < kGameBudgets.size(); ++i) {
        exceeded[i] = bytes > kGameBudgets[i].bytes;
    }
    return exceeded;
}

}  // namespace markup
