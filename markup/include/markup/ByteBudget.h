// Byte budgets: the game limits many texts by their length in UTF-8 bytes, colour codes
// included: a chat line, a lobby chat line, a string kept in the map's object data and a script
// string. A result either fits a limit or is reported with its size; fitting picks the first
// form of a plan, or of any game text, that fits, giving up colour detail step by step, and says
// in words which form it took.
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

// The forms fitting tries after the classic and the compact form, in order: the compact form
// with neighbouring colours merged where every channel differs by at most 1, 2, 4, ... 128, and
// last every colour merged into the first, since no channel differs by more than 255: one code
// around the whole text (whitespace at its edges left outside, as the compact form leaves it).
struct MergedForm {
    FitForm form;
    int tolerance;
};
inline constexpr std::array<MergedForm, 9> kMergedForms{{
    {FitForm::Merged, 1},
    {FitForm::Merged, 2},
    {FitForm::Merged, 4},
    {FitForm::Merged, 8},
    {FitForm::Merged, 16},
    {FitForm::Merged, 32},
    {FitForm::Merged, 64},
    {FitForm::Merged, 128},
    {FitForm::Solid, 256},
}};

// Tries, in order: the classic form (with `classic` options), the compact form and kMergedForms.
Fit fitToBudget(const ColourPlan& plan, std::size_t maxBytes, WriteOptions classic = {});

// Why a plan fits no form: its one-colour form takes `solidBytes`.
std::string noFormFits(std::size_t solidBytes, std::size_t maxBytes);

// Fitting a game text as it stands, built, typed or pasted: the forms of fitToBudget read from
// the colours the text draws in rather than from a plan.
struct TextFit {
    bool fits = false;
    // The first form that fits and its markup; the markup is empty when none fits.
    FitForm form = FitForm::Classic;
    int tolerance = 0;
    std::u16string markup;
    std::size_t bytesBefore = 0;
    // Fits: the markup's bytes. Does not fit: the bytes of the smallest form tried.
    std::size_t bytesAfter = 0;
    std::string problem;
};

// Tries, in order: the text as written, its compact form, the compact form with near colours
// merged at tolerances 1, 2, 4, ... 128, and every colour merged into one. Text that already
// fits comes back unchanged in the classic form.
TextFit fitText(std::u16string_view gameText, std::size_t maxBytes);

// The form in words: "classic", "compact", "compact, near colours merged (tolerance 4)" or
// "one colour".
std::string fitFormName(FitForm form, int tolerance);

// "compact, near colours merged (tolerance 4): 247 → 121 bytes".
std::string fitReport(FitForm form, int tolerance, std::size_t bytesBefore, std::size_t bytesAfter);

}  // namespace markup
