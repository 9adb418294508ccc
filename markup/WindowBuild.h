// Writing the window's plan in one form, piece by piece: what builtIT and builtIThtml share.
#pragma once

#include <string>

#include "markup/PlanWriters.h"
#include "markup/SkipOnFailure.h"
#include "markup/WindowPlan.h"

namespace markup::detail {

// The pass loop is one unit: a failure in it (no memory) leaves the result empty.
inline std::u16string buildWindow(CodeForm form, const BuilderOwner& owner,
                                  std::u16string_view text, std::int16_t Red, std::int16_t blue,
                                  std::int16_t green, std::int16_t trans) noexcept {
    std::u16string output;
    WindowPlan plan(owner, text, Red, blue, green, trans);
    runUnit([&] {
        std::u16string built;
        built.reserve(longestCodes(form, plan.codesAtMost(), plan.textUnitsAtMost()));
        ColourPlan piece;
        while (plan.next(piece)) {
            appendCodes(built, form, piece);
        }
        output = std::move(built);
    });
    return output;
}

}  // namespace markup::detail
