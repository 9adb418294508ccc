// The arithmetic of one interpolated channel value, shared by the window's plan and the gradient
// plans: start + step * offset in double precision, the product rounded first and then the sum,
// then rounded to a whole number with halves going to even. The build keeps the compiler from
// fusing the product and the sum into one instruction, which would round once instead of twice.
#pragma once

#include "markup/RoundHalfEven.h"

namespace markup {

inline double steppedChannel(double start, double step, double offset) {
    return roundHalfEven(start + step * offset);
}

}  // namespace markup
