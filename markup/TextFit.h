// Fitting any game text to a byte budget, whether it was built, typed or pasted: the forms of
// fitToBudget read from the colours the text draws in rather than from a plan, and the words that
// tell a user which form a fit took and what it saved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "markup/ByteBudget.h"

namespace markup {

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
