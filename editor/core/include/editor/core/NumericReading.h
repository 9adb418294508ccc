// The numeric reading of a colour read-out's text: what a typed or pasted text stands for as a
// number, before the editor decides whether it is a channel byte.
#pragma once

#include <string_view>

#include "editor/core/DecimalToDouble.h"

namespace editor {

// value is always finite. outOfRange is set for a decimal number beyond the double range and
// for a hexadecimal or octal one beyond 32 bits; value is then 0.
struct NumericReading {
    double value = 0;
    bool outOfRange = false;
};

// Reads the number at the start of text. Blanks, tabs and line feeds are skipped wherever they
// stand (a carriage return is not). The number is an optional sign, decimal digits, an optional
// period with fraction digits and an optional exponent (E or e, optional sign, digits); or &H
// with hexadecimal digits, or &O with octal digits, prefix letters in either case, read as a
// non-negative whole number. Reading stops at the first character that cannot continue the
// number; an exponent letter without digits after it is such a character. The period is the
// decimal separator whatever the locale. A text that does not begin with a number reads 0.
// Runs in time linear in the length of text and accepts any code units.
NumericReading readNumber(std::u16string_view text);

// readNumber with the given last step from normalised decimal text to double, so that each
// conversion can be checked against the others.
NumericReading readNumber(std::u16string_view text, DecimalToDouble convert);

}  // namespace editor
