/*
 * Measures text in UTF-8 bytes and compares the size with a limit; a size equal to the limit still
 * fits. Both fitting functions walk from the fullest form to coarser ones through a local lambda
 * that records the size, stores the form if it fits and ends the search at the first success. The
 * size left by the last failed attempt goes into the problem text, so the order of kMergedForms
 * matters.
 */
#include "markup/ByteBudget.h"

#include "markup/Characters.h"

namespace markup {

std::optional<std::string> budgetProblem(std::u16string_view markup, std::size_t maxBytes) {
    const std::size_t bytes = utf8Bytes(markup);
    if (bytes <= maxBytes) {
        return std::nullopt;
    }
    return "the result takes " + std::to_string(bytes) + " bytes, over the limit of " +
           std::to_string(maxBytes);
}

Fit fitToBudget(const ColourPlan& plan, std::size_t maxBytes, WriteOptions classic) {
    Fit fit;
    const auto tryForm = [&](FitForm form, std::u16string markup, int tolerance) {
        fit.bytes = utf8Bytes(markup);
        if (fit.bytes > maxBytes) {
            return false;
        }
        // The right-hand side is built in full before it is assigned, so fit.bytes read here is
        // still the size measured above.
        fit = {true, form, std::move(markup), tolerance, fit.bytes, {}};
        return true;
    };
    // The || short-circuits: the compact form is not even written when the classic one fits.
    if (tryForm(FitForm::Classic, writeClassic(plan, classic), 0) ||
        tryForm(FitForm::Compact, writeCompact(plan), 0)) {
        return fit;
    }
    for (const MergedForm& merged : kMergedForms) {
        if (tryForm(merged.form, writeCompact(plan, merged.tolerance), merged.tolerance)) {
            return fit;
        }
    }
    // fit.bytes now holds the size of the last merged form tried, so the message is true only
    // while kMergedForms ends with the single-code form.
    fit.problem = noFormFits(fit.bytes, maxBytes);
    return fit;
}

std::string noFormFits(std::size_t solidBytes, std::size_t maxBytes) {
    return "even one colour code around the whole text takes " + std::to_string(solidBytes) +
           " bytes, over the limit of " + std::to_string(maxBytes);
}

TextFit fitText(std::u16string_view gameText, std::size_t maxBytes) {
    TextFit fit;
    fit.bytesBefore = utf8Bytes(gameText);
    const auto tryForm = [&](FitForm form, std::u16string markup, int tolerance) {
        fit.bytesAfter = utf8Bytes(markup);
        if (fit.bytesAfter > maxBytes) {
            return false;
        }
        fit.fits = true;
        fit.form = form;
        fit.tolerance = tolerance;
        fit.markup = std::move(markup);
        return true;
    };
    // The text is first tried unchanged and reported as Classic; an empty text takes 0 bytes and
    // fits any limit.
    if (tryForm(FitForm::Classic, std::u16string(gameText), 0) ||
        tryForm(FitForm::Compact, compactMarkup(gameText), 0)) {
        return fit;
    }
    for (const MergedForm& merged : kMergedForms) {
        if (tryForm(merged.form, compactMarkup(gameText, merged.tolerance), merged.tolerance)) {
            return fit;
        }
    }
    fit.problem = "even in one colour the text takes " + std::to_string(fit.bytesAfter) +
                  " bytes, over the limit of " + std::to_string(maxBytes) +
                  ": only a shorter text fits";
    return fit;
}

std::string fitFormName(FitForm form, int tolerance) {
    switch (form) {
        case FitForm::Compact:
            return "compact";
        case FitForm::Merged:
            return "compact, near colours merged (tolerance " + std::to_string(tolerance) + ")";
        case FitForm::Solid:
            return "one colour";
        case FitForm::Classic:
            // With no default label, a compiler can warn about an enumerator that has no case
            // here.
            break;
    }
    return "classic";
}

std::string fitReport(FitForm form, int tolerance, std::size_t bytesBefore,
                      std::size_t bytesAfter) {
    return fitFormName(form, tolerance) + ": " + std::to_string(bytesBefore) + " \u2192 " +
           std::to_string(bytesAfter) + " bytes";
}

}  // namespace markup
