// The last step of reading a typed decimal number: a normalised ASCII text d.ddd...e<exponent>
// (a non-zero first digit, at most a few hundred digits) to the nearest double, halves to even,
// whatever the program's locale.
#pragma once

#include <string>
#include <version>

namespace editor {

// magnitude is the nearest double, 0 for a number too small for the least one; a number beyond
// the double range sets overflow and leaves magnitude 0.
struct DoubleConversion {
    double magnitude = 0;
    bool overflow = false;
};

using DecimalToDouble = DoubleConversion (*)(const std::string& text);

#if defined(__cpp_lib_to_chars)
// Through std::from_chars, which never looks at a locale.
DoubleConversion decimalToDoubleFromChars(const std::string& text);
#endif

// Through strtod under the C locale alone (strtod_l, or _strtod_l on Windows), never the
// program's locale, whose decimal separator may be a comma: the same results for standard
// libraries without std::from_chars for double, such as Apple's libc++.
DoubleConversion decimalToDoubleStrtod(const std::string& text);

// The conversion the reading uses: std::from_chars where the standard library has it.
inline constexpr DecimalToDouble kDecimalToDouble =
#if defined(__cpp_lib_to_chars)
    decimalToDoubleFromChars;
#else
    decimalToDoubleStrtod;
#endif

}  // namespace editor
