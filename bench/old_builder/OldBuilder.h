// The window's gradient build as it was before the colour plans, for markup_bench to measure
// today's build against in the same run (see bench/CMakeLists.txt).
#pragma once

#include <string>
#include <string_view>

namespace oldbuilder {

// builtIT of that version for BenchOwner's colours, with gradients on or off.
std::u16string builtIT(bool gradient, std::u16string_view text);

}  // namespace oldbuilder
