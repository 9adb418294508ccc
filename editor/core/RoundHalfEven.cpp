#include "editor/core/RoundHalfEven.h"

#include <cmath>

namespace editor {

double roundHalfEvenInAnyMode(double x) {
    // From 2^52 on every double is already whole, and floor() of a non-finite value is no help.
    constexpr double kAllWhole = 4503599627370496.0;
    if (!std::isfinite(x) || std::fabs(x) >= kAllWhole) {
        return x;
    }
    const double below = std::floor(x);
    // Exact: x and floor(x) lie within 1 of each other below 2^52.
    const double fraction = x - below;
    double result = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        result = below + 1.0;
    }
    return result == 0.0 ? std::copysign(0.0, x) : result;
}

}  // namespace editor
