// The two captions of the gradient toggle. The toggle's caption is the gradient switch: the
// builders write one code per character exactly when it reads kGradientsOn.
#pragma once

#include <string_view>

namespace markup {

inline constexpr std::u16string_view kGradientsOff = u"Gradients are OFF";
inline constexpr std::u16string_view kGradientsOn = u"Gradients are ON";

}  // namespace markup
