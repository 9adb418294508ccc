/*
 * Checks readNumber, which turns the number at the start of a UTF-16 text into a double and a flag
 * for numbers out of range. The tables of ReadingCase rows run through ReadNumberTest twice, once
 * with the default decimal conversion and once with editor::decimalToDoubleStrtod, so a row added
 * to a table is checked on both. The plain tests after them use the default conversion alone and
 * cover texts of a million characters, the sign of zero and each code unit placed before a digit.
 */
#include "editor/core/NumericReading.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using editor::NumericReading;
using editor::readNumber;

struct ReadingCase {
    const char* name;
    // Only a view: the rows point at string literals, which live as long as the program. A row
    // built from a temporary string would dangle by the time its test runs.
    std::u16string_view text;
    double value;
    // Left out by rows that fit. Rows that set it expect a value of 0 with it.
    bool outOfRange = false;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

// Compares the doubles exactly, so a result one bit off from correct rounding fails. -0 and 0
// compare equal here, so the sign of a zero needs std::signbit instead.
void expectReading(const NumericReading& reading, double value, bool outOfRange) {
    EXPECT_EQ(reading.value, value);
    EXPECT_EQ(reading.outOfRange, outOfRange);
}

class ReadNumberTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadNumberTest, ReadsTheNumberAtTheStart) {
    const ReadingCase& c = GetParam();
    expectReading(readNumber(c.text), c.value, c.outOfRange);
}

// The fallback for standard libraries without std::from_chars for double reads every row alike.
TEST_P(ReadNumberTest, TheStrtodFallbackReadsTheSame) {
    const ReadingCase& c = GetParam();
    expectReading(readNumber(c.text, editor::decimalToDoubleStrtod), c.value, c.outOfRange);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within one instantiation, so a row's name must keep to that.
std::string caseName(const testing::TestParamInfo<ReadingCase>& info) {
    return info.param.name;
}

// Either side of the period may lack digits, but not both. The exponent scales the whole mantissa:
// 0.25e1 is 0.25 times 10, or 2.5. Rows such as 0.3 expect the same double the compiler makes of
// that literal.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ReadNumberTest,
    testing::Values(ReadingCase{"Whole", u"255", 255}, ReadingCase{"PlusSign", u"+5", 5},
                    ReadingCase{"MinusSign", u"-5", -5}, ReadingCase{"LeadingZeros", u"0012", 12},
                    ReadingCase{"Fraction", u"2.5", 2.5}, ReadingCase{"NoIntegerPart", u".5", 0.5},
                    ReadingCase{"NegativeNoIntegerPart", u"-.5", -0.5},
                    ReadingCase{"NoFractionDigits", u"5.", 5},
                    ReadingCase{"ZerosAroundFraction", u"00.50", 0.5},
                    ReadingCase{"Exponent", u"1e3", 1000},
                    ReadingCase{"UpperCaseExponent", u"1E3", 1000},
                    ReadingCase{"SignedExponent", u"1e+3", 1000},
                    ReadingCase{"NegativeExponent", u"1e-3", 0.001},
                    ReadingCase{"ExponentAfterBarePeriod", u"1.e2", 100},
                    ReadingCase{"ExponentLeadingZeros", u"1e0003", 1000},
                    ReadingCase{"ExponentOfFraction", u"0.25e1", 2.5},
                    ReadingCase{"FractionIsCorrectlyRounded", u"0.3", 0.3}),
    caseName);

// Blank, tab and line feed are skipped wherever they stand, even inside an exponent or a prefix:
// "1 e - 3" reads as 1e-3, which is 0.001. A text of nothing else reads as 0 without the flag.
INSTANTIATE_TEST_SUITE_P(IgnoredCharacters, ReadNumberTest,
                         testing::Values(ReadingCase{"LeadingBlank", u" 12", 12},
                                         ReadingCase{"BlankBetweenDigits", u"1 2", 12},
                                         ReadingCase{"TabAndLineFeed", u"\t1\n2", 12},
                                         ReadingCase{"BlankAfterSign", u"- 5", -5},
                                         ReadingCase{"BlanksAroundPeriod", u"2 . 5", 2.5},
                                         ReadingCase{"BlanksInsideExponent", u"1 e - 3", 0.001},
                                         ReadingCase{"BlanksInsideHex", u"& h f f", 255},
                                         ReadingCase{"OnlyBlanks", u"  \t\n ", 0}),
                         caseName);

// What was read before the stop is kept. An exponent counts only once a digit follows it, so "1e+"
// and "1e+-3" both read as 1. The Nul row passes its length of 4, because a view made from the
// literal alone would end before the NUL and never show the reader what comes after it.
INSTANTIATE_TEST_SUITE_P(StopsAtFirstCharacterThatCannotContinue, ReadNumberTest,
                         testing::Values(ReadingCase{"Letters", u"12abc", 12},
                                         ReadingCase{"CarriageReturnIsNotIgnored", u"1\r2", 1},
                                         ReadingCase{"SecondPeriod", u"1.2.3", 1.2},
                                         ReadingCase{"CommaIsNoSeparator", u"1,5", 1},
                                         ReadingCase{"ExponentLetterWithoutDigits", u"1e", 1},
                                         ReadingCase{"ExponentSignWithoutDigits", u"1e+", 1},
                                         ReadingCase{"ExponentLetterThenLetter", u"2.5ex", 2.5},
                                         ReadingCase{"NoOtherExponentLetter", u"1d3", 1},
                                         ReadingCase{"SecondSignInExponent", u"1e+-3", 1},
                                         ReadingCase{"Nul", std::u16string_view(u"7\0 2", 4), 7},
                                         ReadingCase{"LoneSurrogate", u"5\xD800", 5},
                                         ReadingCase{"CStyleHexPrefix", u"0x10", 0}),
                         caseName);

// Without a mantissa digit the reading is 0 and the flag stays off, just as for the text "0". The
// last row splits its literal because a hex escape takes in every hex digit that follows, so the 5
// would otherwise become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, ReadNumberTest,
    testing::Values(ReadingCase{"Empty", u"", 0}, ReadingCase{"Word", u"abc", 0},
                    ReadingCase{"SignAlone", u"-", 0}, ReadingCase{"PeriodAlone", u".", 0},
                    ReadingCase{"SignAndPeriod", u"-.", 0},
                    ReadingCase{"ExponentWithoutMantissa", u"e5", 0},
                    ReadingCase{"TwoSigns", u"--5", 0}, ReadingCase{"MixedSigns", u"+-5", 0},
                    ReadingCase{"LeadingCarriageReturn", u"\r12", 0},
                    ReadingCase{"NoBreakSpaceIsNotABlank", u"\u00A012", 0},
                    ReadingCase{"FullWidthDigits", u"\uFF11\uFF12", 0},
                    ReadingCase{"LeadingLoneSurrogate",
                                u"\xDC00"
                                u"5",
                                0}),
    caseName);

// Prefixed numbers are whole and take no sign on either side of the prefix. &HaB is 10 * 16 + 11 =
// 171, and &O178 stops at the 8, leaving 1 * 8 + 7 = 15. The largest value that fits is 2^32 - 1.
INSTANTIATE_TEST_SUITE_P(
    Prefixed, ReadNumberTest,
    testing::Values(
        ReadingCase{"Hex", u"&HFF", 255}, ReadingCase{"LowerCaseHex", u"&hff", 255},
        ReadingCase{"MixedCaseHexDigits", u"&HaB", 171}, ReadingCase{"Octal", u"&O17", 15},
        ReadingCase{"LowerCaseOctal", u"&o17", 15}, ReadingCase{"HexPrefixWithoutDigits", u"&H", 0},
        ReadingCase{"AmpersandAlone", u"&", 0}, ReadingCase{"UnknownPrefixLetter", u"&X1", 0},
        ReadingCase{"DigitsWithoutPrefixLetter", u"&17", 0},
        ReadingCase{"NotAnOctalDigit", u"&O8", 0}, ReadingCase{"OctalStopsAtEight", u"&O178", 15},
        ReadingCase{"HexStopsAtNonHexLetter", u"&HFG", 15}, ReadingCase{"HexIsWhole", u"&H1.5", 1},
        ReadingCase{"NoSignBeforePrefix", u"-&H5", 0}, ReadingCase{"NoSignAfterPrefix", u"&H-5", 0},
        ReadingCase{"Largest32BitHex", u"&HFFFFFFFF", 4294967295.0},
        ReadingCase{"Largest32BitOctal", u"&O37777777777", 4294967295.0}),
    caseName);

// Too large gives 0 with the flag, while too small gives 0 without it. For prefixed numbers the
// value decides and not the count of digits, so leading zeros do no harm. A zero mantissa stays 0
// whatever its exponent.
INSTANTIATE_TEST_SUITE_P(
    Range, ReadNumberTest,
    testing::Values(ReadingCase{"HexBeyond32Bits", u"&H100000000", 0, true},
                    ReadingCase{"OctalBeyond32Bits", u"&O40000000000", 0, true},
                    ReadingCase{"HexLeadingZerosStillFit", u"&H0000000000000000FF", 255},
                    ReadingCase{"DecimalBeyondDouble", u"1e400", 0, true},
                    ReadingCase{"NegativeDecimalBeyondDouble", u"-1e400", 0, true},
                    ReadingCase{"JustBeyondLargestDouble", u"1.7976931348623159e308", 0, true},
                    ReadingCase{"LargestDouble", u"1.7976931348623157e308", DBL_MAX},
                    ReadingCase{"HugeExponent", u"1e99999999999999999999999", 0, true},
                    // Too small for a double reads as 0, which is what it is near.
                    ReadingCase{"BelowLeastDouble", u"1e-400", 0},
                    ReadingCase{"HugeNegativeExponent", u"1e-99999999999999999999999", 0},
                    ReadingCase{"LeastDouble", u"4.9406564584124654e-324", 4.9406564584124654e-324},
                    ReadingCase{"ZeroWithHugeExponent", u"0e99999999999999999999999", 0}),
    caseName);

std::u16string repeated(char16_t unit, std::size_t count) {
    // The parentheses matter: braces would choose the constructor that takes a list of characters.
    return std::u16string(count, unit);
}

constexpr std::size_t kMillion = 1'000'000;

TEST(ReadNumberLongTextTest, ReadsAMillionLeadingZeros) {
    expectReading(readNumber(repeated(u'0', kMillion) + u"12"), 12, false);
    expectReading(readNumber(u"&H" + repeated(u'0', kMillion) + u"FF"), 255, false);
}

// The million zeros and the 1 make 10^-1000001, which the exponent brings back to exactly 1.
// Neither part fits a double alone, so the range can be judged only after both are combined.
TEST(ReadNumberLongTextTest, BalancesAMillionFractionZerosAgainstTheExponent) {
    expectReading(readNumber(u"0." + repeated(u'0', kMillion) + u"1e1000001"), 1, false);
}

TEST(ReadNumberLongTextTest, AMillionDigitsAreBeyondTheDoubleRange) {
    expectReading(readNumber(repeated(u'7', kMillion)), 0, true);
    expectReading(readNumber(u"&H" + repeated(u'F', kMillion)), 0, true);
}

// A million nines fall short of 1 by 10^-1000000, far less than the gap to the next double below,
// so 1 is the nearest. The threes lie just as close to 1/3 and round to the same double as the
// division.
TEST(ReadNumberLongTextTest, AMillionFractionDigitsRoundCorrectly) {
    expectReading(readNumber(u"0." + repeated(u'9', kMillion)), 1, false);
    expectReading(readNumber(u"0." + repeated(u'3', kMillion)), 1.0 / 3.0, false);
}

TEST(ReadNumberLongTextTest, AMillionIgnoredCharactersBetweenDigits) {
    expectReading(readNumber(std::u16string(u"1")
                                 .append(repeated(u' ', kMillion))
                                 .append(u"2")
                                 .append(repeated(u'\n', kMillion))),
                  12, false);
}

TEST(ReadNumberLongTextTest, ADistantNonZeroDigitDecidesAHalfwayCase) {
    // 2^53 + 1 lies exactly halfway between two doubles and goes to the even 2^53; any non-zero
    // digit after it, however far out, tips it up to 2^53 + 2.
    const std::u16string halfway = u"9007199254740993";
    expectReading(readNumber(halfway), 9007199254740992.0, false);
    expectReading(readNumber(halfway + u"." + repeated(u'0', 5000) + u"1"), 9007199254740994.0,
                  false);
    // The same number as above, written without a period: the 5001 added digits are moved behind
    // the point by the exponent.
    expectReading(readNumber(halfway + repeated(u'0', 5000) + u"1e-5001"), 9007199254740994.0,
                  false);
}

TEST(ReadNumberSignTest, KeepsTheSignOfANegativeZero) {
    // A plain comparison would accept 0 here, so the sign bit is looked at directly. The second
    // text is too small for a double and still keeps its minus.
    EXPECT_TRUE(std::signbit(readNumber(u"-0").value));
    EXPECT_TRUE(std::signbit(readNumber(u"-1e-400").value));
    EXPECT_FALSE(std::signbit(readNumber(u"abc").value));
}

TEST(ReadNumberCodeUnitTest, EveryCodeUnitBeforeADigitReadsZeroOrIsPartOfTheNumber) {
    // Only the blanks, signs, period and ampersand may start something; every other code unit
    // ends the reading at once.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t text[] = {static_cast<char16_t>(unit), u'5'};
        // The length is given because the array has no terminator, and because the unit 0 would
        // otherwise end the text before the 5.
        const NumericReading reading = readNumber(std::u16string_view(text, 2));
        // Stays 0 for the ampersand too, since "&5" has no prefix letter.
        double expected = 0;
        if (unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'+') {
            expected = 5;
        } else if (unit == u'-') {
            expected = -5;
        } else if (unit == u'.') {
            expected = 0.5;
        } else if (unit >= u'0' && unit <= u'9') {
            // The unit is a digit itself, so both are read: '3' before '5' gives 3 * 10 + 5 = 35.
            expected = (unit - u'0') * 10 + 5;
        }
        // Ends the test at the first wrong unit, so a broken reader does not report tens of
        // thousands of failures.
        ASSERT_EQ(reading.value, expected) << "code unit " << static_cast<unsigned>(unit);
        ASSERT_FALSE(reading.outOfRange);
    }
}

}  // namespace
