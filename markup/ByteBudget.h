// Byte budgets: the game limits many texts by their length in UTF-8 bytes, colour codes
// included: a chat line, a lobby chat line, a string kept in the map's object data and a script
// string. A result either fits a limit or is reported with its size; fitting picks the first
// form of a plan that fits, giving up colour detail step by step.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace markup {

// The game's limits.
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

// Why `markup` does not fit `maxBytes`, as a sentence for the user; nullopt when it fits.
std::optional<std::string> budgetProblem(std::u16string_view markup, std::size_t maxBytes);

enum class FitForm { Classic, Compact, Merged, Solid };

struct Fit {
    bool fits = false;
    // The first form that fits and its markup; empty when none fits.
    FitForm form = FitForm::Classic;
    std::u16string markup;
    // Merged and Solid: the largest difference of any channel that was merged into one colour.
    int tolerance = 0;
    // Fits: the markup's UTF-8 bytes. Does not fit: the bytes of the smallest form tried, one
    // code around the whole text, and the reason in `problem`.
    std::size_t bytes = 0;
    std::string problem;
};

// Tries, in order: the classic form (with `classic` options), the compact form, the compact form
// with neighbouring colours merged where every channel differs by at most 1, 2, 4, ... 128, and
// last every colour merged into the first: one code around the whole text (whitespace at its
// edges left outside, as the compact form leaves it).
Fit fitToBudget(const ColourPlan& plan, std::size_t maxBytes, WriteOptions classic = {});

}  // namespace markup
