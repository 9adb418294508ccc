// The window's colour plan: with the gradient switch off, one code around the whole text; with it
// on, one code per character, each channel stepping linearly from ColorControl1 towards
// ColorControl2 by (end - start) / n. builtIT and builtIThtml write this plan.
#pragma once

#include <cstdint>
#include <string_view>

#include "markup/BuilderOwner.h"
#include "markup/ColourPlan.h"

namespace markup {

// Red, blue, green are the start colour's stored values in that order, trans the alpha index.
// Skip-on-failure: a read of the owner that fails leaves its value at 0, a step that fails (a
// text of no characters) stays 0, and a code whose channels do not all lie in 0..256 is left out,
// its character with it. The plan keeps trans as its alpha; whether that can be written is the
// writer's check.
ColourPlan windowPlan(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                      std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept;

}  // namespace markup
