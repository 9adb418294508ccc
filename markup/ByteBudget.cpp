#include "markup/ByteBudget.h"

#include "markup/Characters.h"

namespace markup {

namespace {

// No channel differs by more than 255, so at this tolerance every colour merges into the first:
// one code around the whole text.
constexpr int kMergeEverything = 256;

}  // namespace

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
        fit = {true, form, std::move(markup), tolerance, fit.bytes, {}};
        return true;
    };
    if (tryForm(FitForm::Classic, writeClassic(plan, classic), 0) ||
        tryForm(FitForm::Compact, writeCompact(plan), 0)) {
        return fit;
    }
    for (int tolerance = 1; tolerance < kMergeEverything; tolerance *= 2) {
        if (tryForm(FitForm::Merged, writeCompact(plan, tolerance), tolerance)) {
            return fit;
        }
    }
    if (tryForm(FitForm::Solid, writeCompact(plan, kMergeEverything), kMergeEverything)) {
        return fit;
    }
    fit.problem = "even one colour code around the whole text takes " + std::to_string(fit.bytes) +
                  " bytes, over the limit of " + std::to_string(maxBytes);
    return fit;
}

}  // namespace markup
