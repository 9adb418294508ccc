#include "editor/core/DecimalToDouble.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#include <system_error>
#endif

#if defined(__APPLE__)
#include <xlocale.h>
#endif

namespace editor {

#if defined(__cpp_lib_to_chars)
DoubleConversion decimalToDoubleFromChars(const std::string& text) {
    double magnitude = 0.0;
    const std::from_chars_result parsed =
        std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (parsed.ec == std::errc::result_out_of_range) {
        // The first digit is not zero, so only a negative exponent can make the number too small.
        const bool tooSmall = text[text.find('e') + 1] == '-';
        return {0.0, !tooSmall};
    }
    return {magnitude, false};
}
#endif

namespace {

#if defined(_WIN32)
using Locale = _locale_t;
Locale makeCLocale() {
    return _create_locale(LC_ALL, "C");
}
double strtodIn(const char* text, Locale locale) {
    return _strtod_l(text, nullptr, locale);
}
#else
using Locale = locale_t;
Locale makeCLocale() {
    return newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
}
double strtodIn(const char* text, Locale locale) {
    return strtod_l(text, nullptr, locale);
}
#endif

}  // namespace

DoubleConversion decimalToDoubleStrtod(const std::string& text) {
    // Made once and kept for the life of the program; the C locale always exists.
    static const Locale cLocale = makeCLocale();
    // A number too small gives 0 or a subnormal, which is the nearest double either way;
    // one too large gives infinity.
    const double magnitude = strtodIn(text.c_str(), cLocale);
    if (std::isinf(magnitude)) {
        return {0.0, true};
    }
    return {magnitude, false};
}

}  // namespace editor
