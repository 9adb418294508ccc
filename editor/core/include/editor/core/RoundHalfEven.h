// Rounding to the nearest whole number with halves going to the even neighbour, as every
// conversion of a fractional value to a whole one in the editor does (128.5 becomes 128).
#pragma once

namespace editor {

// The nearest whole number to x; an exact half goes to the even neighbour. It does not depend
// on the floating-point rounding mode in force. Infinities and NaN come back unchanged, and a
// result of zero keeps the sign of x.
double roundHalfEvenInAnyMode(double x);

}  // namespace editor
