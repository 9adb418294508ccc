// Every conversion from normalised decimal text to double this build has, std::from_chars and
// the strtod fallback, against the same rows: the nearest double, halves to even, at the ends of
// the double range and under a locale whose decimal separator is a comma.
#include "editor/core/DecimalToDouble.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "editor/core/NumericReading.h"

namespace {

using editor::DecimalToDouble;
using editor::DoubleConversion;

struct Converter {
    const char* name;
    DecimalToDouble convert;
};

// A local static is built on first call, so it is ready whenever the suite's parameters are
// gathered. The strtod entry is unconditional, which keeps the list from being empty where the
// library lacks from_chars for doubles.
const std::vector<Converter>& converters() {
    static const std::vector<Converter> all = {
#if defined(__cpp_lib_to_chars)
        {"FromChars", editor::decimalToDoubleFromChars},
#endif
        {"Strtod", editor::decimalToDoubleStrtod},
    };
    return all;
}

// Rows that overflow expect a magnitude of 0.0 with the flag set, not infinity; the others leave
// the flag at its default.
struct Row {
    const char* name;
    const char* text;
    double magnitude;
    bool overflow = false;
};

// Parameters are printed element by element from the tuple, so Converter and Row each need an
// overload.
void PrintTo(const Converter& converter, std::ostream* os) {
    *os << converter.name;
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class DecimalToDoubleTest : public testing::TestWithParam<std::tuple<Converter, Row>> {};

// Exact equality is deliberate: a comparison that tolerates a few units in the last place would
// accept a result rounded the wrong way.
TEST_P(DecimalToDoubleTest, GivesTheNearestDouble) {
    const auto& [converter, row] = GetParam();
    const DoubleConversion converted = converter.convert(row.text);
    EXPECT_EQ(converted.magnitude, row.magnitude);
    EXPECT_EQ(converted.overflow, row.overflow);
}

// 9007199254740993 is 2^53 + 1, midway between two doubles, so it goes to the even ...992, and one
// further nonzero digit far behind tips it to ...994. The pairs ending in 158 and 159, and in 327
// and 328, straddle the midpoints to overflow and to zero. Underflow gives 0.0 without the
// overflow flag.
const Row kRows[] = {
    {"One", "1.e0", 1.0},
    {"Fraction", "2.5e0", 2.5},
    {"InexactTenth", "3.e-1", 0.3},
    {"HalfwayGoesToEven", "9.007199254740993e15", 9007199254740992.0},
    {"AboveHalfwayGoesUp", "9.0071992547409930000000000000000000001e15", 9007199254740994.0},
    {"LargestDouble", "1.7976931348623157e308", DBL_MAX},
    {"BelowHalfwayToInfinity", "1.7976931348623158e308", DBL_MAX},
    {"BeyondTheLargestDouble", "1.7976931348623159e308", 0.0, true},
    {"FarBeyond", "1.e308000", 0.0, true},
    {"Subnormal", "1.e-310", 1e-310},
    {"LeastDouble", "4.9406564584124654e-324", 0x1p-1074},
    {"JustAboveHalfTheLeastDouble", "2.4703282292062328e-324", 0x1p-1074},
    {"JustBelowHalfTheLeastDouble", "2.4703282292062327e-324", 0.0},
    {"FarBelow", "1.e-400", 0.0},
};

INSTANTIATE_TEST_SUITE_P(Rows, DecimalToDoubleTest,
                         testing::Combine(testing::ValuesIn(converters()),
                                          testing::ValuesIn(kRows)),
                         [](const testing::TestParamInfo<DecimalToDoubleTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Sets the first locale of a list whose decimal separator is a comma, for the life of the object.
class CommaLocale {
public:
    // The name is copied because later setlocale calls may overwrite the returned string.
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de-DE", "German_Germany.1252"}) {
            // A name that is accepted does not prove a comma separator; strtod stopping at the
            // period and returning 2.0 does.
            if (std::setlocale(LC_ALL, name) != nullptr && std::strtod("2.5", nullptr) == 2.0) {
                set_ = true;
                return;
            }
        }
        // A candidate may have been set and then failed the comma check, so the earlier locale is
        // put back.
        std::setlocale(LC_ALL, previous_.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool set() const { return set_; }

private:
    std::string previous_;
    bool set_ = false;
};

// The locale is process-wide, so the guard has to outlive the loop; its destructor also runs when
// the test skips.
TEST(DecimalToDoubleLocaleTest, APeriodStaysTheSeparatorUnderACommaLocale) {
    const CommaLocale comma;
    if (!comma.set()) {
        GTEST_SKIP() << "no locale with a decimal comma on this system";
    }
    for (const Converter& converter : converters()) {
        EXPECT_EQ(converter.convert("2.5e0").magnitude, 2.5) << converter.name;
        // The same converter is also run through readNumber, which must not bring the locale's
        // separator back in.
        EXPECT_EQ(editor::readNumber(u"2.5", converter.convert).value, 2.5) << converter.name;
    }
}

}  // namespace
