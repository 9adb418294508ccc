/*
 * Plans the colours from the owner and the stored channel values, then writes them as classic
 * markup.
 */
#include "markup/GameMarkup.h"

#include "markup/PlanWriters.h"
#include "markup/SkipOnFailure.h"
#include "markup/WindowPlan.h"

namespace markup {

std::u16string builtIT(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                       std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    std::u16string output;
    // Assigned only once writeClassic returns, so an earlier failure leaves the result empty.
    runUnit([&] { output = writeClassic(windowPlan(owner, text, Red, blue, green, trans)); });
    return output;
}

}  // namespace markup
