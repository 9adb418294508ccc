/*
 * Turns a colouring request into marked-up text. The request is first resolved to one gradient, or
 * to a problem in words; that gradient is then laid over a text as a colour plan and written in
 * the requested form. If a byte budget is set, the written markup is measured against it, and a
 * result over it is either reported or, with fit on, replaced by a form that fits.
 */
#include "cli/Colouring.h"

#include "cli/ArgumentQuote.h"
#include "markup/ByteBudget.h"
#include "markup/Characters.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace cli {

namespace {

std::string presetNames() {
    std::string names;
    for (const markup::Preset& preset : markup::presets()) {
        names += (names.empty() ? "" : ", ") + std::string(preset.name);
    }
    return names;
}

}  // namespace

std::u16string writePlan(const ColouringRequest& request, const markup::ColourPlan& plan) {
    const markup::WriteOptions options{.skipWhitespace = request.skipSpace};
    switch (request.form) {
        case Form::Html:
            return markup::writeHtml(plan, options);
        case Form::Compact:
            // The compact form takes the merge tolerance in place of the write options, so
            // skipSpace has no effect on it here.
            return markup::writeCompact(plan, request.mergeTolerance);
        case Form::Classic:
            break;
    }
    return markup::writeClassic(plan, options);
}

// A preset wins over stops: when both are given, the stops and their positions are not looked at.
GradientOrProblem gradientFor(const ColouringRequest& request) {
    markup::Gradient gradient;
    if (request.preset) {
        const markup::Preset* preset = markup::findPreset(*request.preset);
        if (preset == nullptr) {
            return {std::nullopt, "unknown preset " + quotedArgument(*request.preset) +
                                      ": use one of " + presetNames()};
        }
        gradient = markup::gradientOf(*preset);
        gradient.alpha = request.presetAlpha;
    } else if (request.stops.empty()) {
        return {std::nullopt, "no colour given: use -c/--color or --preset"};
    } else {
        // The gradient holds one alpha for all its stops, so the first stop sets it and one that
        // differs refuses the request.
        gradient.alpha = request.stops.front().alpha;
        for (const markup::Argb& stop : request.stops) {
            if (stop.alpha != gradient.alpha) {
                return {std::nullopt,
                        "the colours have different alpha bytes; every code of a result carries "
                        "the same one"};
            }
            gradient.stops.push_back(stop.rgb);
        }
        gradient.positions = request.positions;
    }
    gradient.space = request.space;
    gradient.hue = request.hue;
    gradient.steps = request.steps;
    gradient.toEnd = request.toEnd;
    if (auto problem = markup::gradientProblem(gradient)) {
        return {std::nullopt, std::move(*problem)};
    }
    return {gradient, {}};
}

Colouring colourText(const ColouringRequest& request, const markup::Gradient& gradient,
                     std::u16string_view text) {
    const markup::ColourPlan plan = markup::gradientPlan(gradient, text);
    Colouring result{writePlan(request, plan), {}, {}};
    if (!request.maxBytes) {
        return result;
    }
    const auto problem = markup::budgetProblem(result.markup, *request.maxBytes);
    if (!problem) {
        return result;
    }
    if (!request.fit) {
        result.overBudget = *problem + " (--fit may make it fit)";
        return result;
    }
    // The fit starts again from the plan, not from the written markup. When nothing fits, the
    // markup already written stays in the result beside overBudget.
    markup::Fit fit = markup::fitToBudget(
        plan, *request.maxBytes, markup::WriteOptions{.skipWhitespace = request.skipSpace});
    if (!fit.fits) {
        result.overBudget = fit.problem;
        return result;
    }
    // The form asked for did not fit, so the one that did is another.
    result.fitted =
        markup::fitReport(fit.form, fit.tolerance, fit.bands, markup::utf8Bytes(result.markup),
                          fit.bytes, *request.maxBytes);
    // Replaced only after the report, which measures the markup that did not fit.
    result.markup = std::move(fit.markup);
    return result;
}

}  // namespace cli
