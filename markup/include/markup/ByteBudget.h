// Byte budgets: the game limits many texts by their length in UTF-8 bytes, colour codes
// included: a chat line, a lobby chat line, a string kept in the map's object data and a script
// string. A result either fits a limit or is reported with its size; fitting gives up colour
// detail a step at a time, a plan's or any game text's, takes the finest form of the first step
// that fits, and says in words which form it took and how much of the budget it uses.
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

enum class FitForm { Classic, Compact, Merged, Bands, Solid };

struct Fit {
    bool fits = false;
    // The first form that fits and its markup; empty when none fits.
    FitForm form = FitForm::Classic;
    std::u16string markup;
    // Merged and Solid: the largest difference of any channel that was merged into one colour.
    int tolerance = 0;
    // Bands: how many bands of one colour the text is drawn in.
    std::size_t bands = 0;
    // Fits: the markup's UTF-8 bytes. Does not fit: the bytes of the smallest form tried, one
    // code around the whole text, and the reason in `problem`.
    std::size_t bytes = 0;
    std::string problem;
};

// The steps fitting goes down after the classic and the compact form, each taking the finest of
// its forms that fits: the compact form with neighbouring colours merged where every channel
// differs from the run's first by at most a tolerance, the least tolerance from 1 to
// kMostMergeTolerance that fits; the text in bands of one colour each (the colour of the band's
// middle character), the most bands that fit; and last every colour merged into the first, since
// no channel differs by more than 255: one code around the whole text (whitespace at its edges
// left outside, as the compact form leaves it).
inline constexpr int kMostMergeTolerance = 128;
inline constexpr int kSolidTolerance = 256;

// The least tolerance from 1 to kMostMergeTolerance for which fits(tolerance) holds, when it
// holds for kMostMergeTolerance; fewer codes are written the more colours merge. Found by trying
// 1, 2, 4, ... until one fits and halving the range below it, so that a small tolerance costs few
// tries and a large one no more than twice the halving. nullopt when even kMostMergeTolerance does
// not fit.
template <class Fits>
std::optional<int> leastFittingTolerance(Fits&& fits) {
    if (!fits(kMostMergeTolerance)) {
        return std::nullopt;
    }
    int over = 0;
    int fitting = kMostMergeTolerance;
    for (int tolerance = 1; tolerance < kMostMergeTolerance; tolerance *= 2) {
        if (fits(tolerance)) {
            fitting = tolerance;
            break;
        }
        over = tolerance;
    }
    while (fitting - over > 1) {
        const int middle = over + (fitting - over) / 2;
        (fits(middle) ? fitting : over) = middle;
    }
    return fitting;
}

// A step of the ladder and the UTF-8 bytes its form takes.
struct FitStep {
    FitForm form = FitForm::Classic;
    int tolerance = 0;
    std::size_t bands = 0;
    std::size_t bytes = 0;
};

inline constexpr std::size_t kCountWhole = static_cast<std::size_t>(-1);

// The ladder of fitting, one for a plan, a game text and a long text counted in pieces: the
// classic form, the compact form, the least merge tolerance that fits, the most bands that fit
// (where `bandable()`, the characters a band may hold, is more than 2; 0 leaves bands out) and
// one colour. Each step is only counted: `bytesOf(step, stopAbove)` gives the UTF-8 bytes of
// the step's form, and may stop counting once over `stopAbove` (any count above it then), so
// that a step that is far over costs little. The first step that fits with its bytes, or
// nullopt with the one-colour form's whole count in `solidBytes`; the caller builds only the
// step it takes.
template <class Bandable, class BytesOf>
std::optional<FitStep> climbFitLadder(std::size_t maxBytes, Bandable&& bandable, BytesOf&& bytesOf,
                                      std::size_t& solidBytes) {
    const auto fits = [&](FitStep& step) {
        step.bytes = bytesOf(step, maxBytes);
        return step.bytes <= maxBytes;
    };
    for (FitStep step : {FitStep{FitForm::Classic}, FitStep{FitForm::Compact}}) {
        if (fits(step)) {
            return step;
        }
    }
    // The last step that fitted is the one each search ends on: it moves its fitting end only on
    // a step that fits.
    FitStep fitting;
    const auto keepIfFits = [&](FitStep step) {
        if (!fits(step)) {
            return false;
        }
        fitting = step;
        return true;
    };
    if (leastFittingTolerance([&](int t) { return keepIfFits({FitForm::Merged, t}); })) {
        return fitting;
    }
    // As many bands as characters are the compact form, which did not fit.
    const std::size_t bandCharacters = bandable();
    if (bandCharacters > 2 && keepIfFits({FitForm::Bands, 0, 2})) {
        std::size_t most = 2;
        std::size_t over = bandCharacters;
        while (over - most > 1) {
            const std::size_t middle = most + (over - most) / 2;
            (keepIfFits({FitForm::Bands, 0, middle}) ? most : over) = middle;
        }
        return fitting;
    }
    FitStep solid{FitForm::Solid, kSolidTolerance};
    solid.bytes = bytesOf(solid, kCountWhole);
    solidBytes = solid.bytes;
    if (solid.bytes <= maxBytes) {
        return solid;
    }
    return std::nullopt;
}

// `gameText` drawn in `bands` bands of its characters that are not whitespace, as even in size as
// whole characters allow, each in the colour of its middle character; whitespace takes the colour
// of the band it stands in or after. Written compact; a "|n" is written CR LF.
std::u16string bandedMarkup(std::u16string_view gameText, std::size_t bands);

// The characters of `gameText` that a band may hold: those drawn that are not whitespace.
std::size_t bandCharacters(std::u16string_view gameText);

// Tries, in order: the classic form (with `classic` options), the compact form, the least merge
// tolerance, the most bands and one colour.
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
    std::size_t bands = 0;
    std::u16string markup;
    std::size_t bytesBefore = 0;
    // Fits: the markup's bytes. Does not fit: the bytes of the smallest form tried.
    std::size_t bytesAfter = 0;
    std::string problem;
};

// Tries, in order: the text as written, its compact form, the compact form with near colours
// merged at the least tolerance that fits, the most bands that fit, and every colour merged into
// one. Text that already fits comes back unchanged in the classic form.
TextFit fitText(std::u16string_view gameText, std::size_t maxBytes);

// The form in words: "classic", "compact", "compact, near colours merged (tolerance 4)",
// "7 bands" or "one colour".
std::string fitFormName(FitForm form, int tolerance, std::size_t bands = 0);

// "compact, near colours merged (tolerance 11): 468 → 125 of 127 bytes".
std::string fitReport(FitForm form, int tolerance, std::size_t bands, std::size_t bytesBefore,
                      std::size_t bytesAfter, std::size_t maxBytes);

}  // namespace markup
