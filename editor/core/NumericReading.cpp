#include "editor/core/NumericReading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace editor {

namespace {

// Walks the text one code unit at a time, stepping over blanks, tabs and line feeds as if they
// were not there. Past the end it shows NUL, which nothing in a number matches, so the end of
// the text and a NUL in it both stop the reading.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) : text_(text) { skipIgnored(); }

    char16_t peek() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }

    void advance() {
        ++pos_;
        skipIgnored();
    }

    bool take(char16_t lower, char16_t upper) {
        if (peek() != lower && peek() != upper) {
            return false;
        }
        advance();
        return true;
    }

private:
    void skipIgnored() {
        while (pos_ < text_.size() &&
               (text_[pos_] == u' ' || text_[pos_] == u'\t' || text_[pos_] == u'\n')) {
            ++pos_;
        }
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
};

int digitValue(char16_t c, int base) {
    int digit = base;
    if (c >= u'0' && c <= u'9') {
        digit = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        digit = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        digit = c - u'A' + 10;
    }
    return digit < base ? digit : -1;
}

bool isDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// After &H or &O. The digits are accumulated only while they fit in 32 bits, but all of them
// are consumed so that a long run costs linear time.
NumericReading readPrefixed(Cursor& cursor) {
    int base = 0;
    if (cursor.take(u'h', u'H')) {
        base = 16;
    } else if (cursor.take(u'o', u'O')) {
        base = 8;
    } else {
        return {};
    }
    std::uint64_t value = 0;
    bool anyDigit = false;
    bool tooLarge = false;
    for (int digit = digitValue(cursor.peek(), base); digit >= 0;
         digit = digitValue(cursor.peek(), base)) {
        anyDigit = true;
        if (!tooLarge) {
            value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
            tooLarge = value > 0xFFFFFFFFu;
        }
        cursor.advance();
    }
    if (tooLarge) {
        return {0.0, true};
    }
    return {anyDigit ? static_cast<double>(value) : 0.0, false};
}

// More significant digits than any double's rounding can depend on (a halfway point between
// two doubles has at most 767). Past them only "is anything non-zero left" matters, which one
// extra non-zero digit records, so the text handed to the conversion stays short however long the
// typed number is.
constexpr std::size_t kKeptDigits = 800;

// The decimal exponent is accumulated up to this size; beyond it the number is out of range
// (or rounds to zero) whatever its digits, since no text in memory holds 10^15 of them.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

// The position of the first significant digit beyond which a number is certainly too large for
// a double (10^309 > DBL_MAX) or certainly rounds to zero (10^-400 is far below the least
// subnormal double).
constexpr std::int64_t kCertainOverflow = 309;
constexpr std::int64_t kCertainZero = -400;

class SignificantDigits {
public:
    void add(char16_t digit) {
        if (digit == u'0' && digits_.empty()) {
            return;
        }
        if (digits_.size() < kKeptDigits) {
            digits_.push_back(static_cast<char>(digit));
        } else if (digit != u'0') {
            dropped_nonzero_ = true;
        }
    }

    bool empty() const { return digits_.empty(); }

    // d.ddd...e<exponent>, the number normalised so that the conversion sees few digits and a
    // small exponent.
    std::string scientific(std::int64_t exponent) const {
        std::string text;
        text.reserve(digits_.size() + 32);
        text.push_back(digits_.front());
        text.push_back('.');
        text.append(digits_, 1);
        if (dropped_nonzero_) {
            text.push_back('1');
        }
        text.push_back('e');
        text.append(std::to_string(exponent));
        return text;
    }

private:
    std::string digits_;
    bool dropped_nonzero_ = false;
};

NumericReading readDecimal(Cursor& cursor, DecimalToDouble convert) {
    bool negative = false;
    if (cursor.peek() == u'-' || cursor.peek() == u'+') {
        negative = cursor.peek() == u'-';
        cursor.advance();
    }

    SignificantDigits significant;
    bool anyDigit = false;
    // Counted to find the power of ten of the first significant digit.
    std::int64_t integerDigits = 0;
    std::int64_t leadingFractionZeros = 0;
    while (isDecimalDigit(cursor.peek())) {
        anyDigit = true;
        significant.add(cursor.peek());
        if (!significant.empty()) {
            ++integerDigits;
        }
        cursor.advance();
    }
    if (cursor.peek() == u'.') {
        cursor.advance();
        while (isDecimalDigit(cursor.peek())) {
            anyDigit = true;
            significant.add(cursor.peek());
            if (significant.empty()) {
                ++leadingFractionZeros;
            }
            cursor.advance();
        }
    }
    if (!anyDigit) {
        return {};
    }

    std::int64_t exponent = 0;
    if (cursor.take(u'e', u'E')) {
        bool negativeExponent = false;
        if (cursor.peek() == u'-' || cursor.peek() == u'+') {
            negativeExponent = cursor.peek() == u'-';
            cursor.advance();
        }
        // An exponent letter (and sign) without digits is not part of the number: the exponent
        // stays 0 and the reading stops there.
        while (isDecimalDigit(cursor.peek())) {
            exponent = std::min(exponent * 10 + (cursor.peek() - u'0'), kExponentLimit);
            cursor.advance();
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    const double zero = negative ? -0.0 : 0.0;
    if (significant.empty()) {
        return {zero, false};
    }
    const std::int64_t firstDigitPower =
        (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    if (firstDigitPower >= kCertainOverflow) {
        return {0.0, true};
    }
    if (firstDigitPower <= kCertainZero) {
        return {zero, false};
    }

    const DoubleConversion converted = convert(significant.scientific(firstDigitPower));
    if (converted.overflow) {
        return {0.0, true};
    }
    return {negative ? -converted.magnitude : converted.magnitude, false};
}

}  // namespace

NumericReading readNumber(std::u16string_view text, DecimalToDouble convert) {
    Cursor cursor(text);
    if (cursor.peek() == u'&') {
        cursor.advance();
        return readPrefixed(cursor);
    }
    return readDecimal(cursor, convert);
}

NumericReading readNumber(std::u16string_view text) {
    return readNumber(text, kDecimalToDouble);
}

}  // namespace editor
