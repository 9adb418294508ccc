// Numbers on the command line: decimal digits only, exact up to the largest value an option takes,
// refused above it, with a message that shows what was given; a stop's position with a fraction.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "cli/DecimalArgument.h"

namespace {

// Checks two readers of numbers in text by tables: one for whole numbers up to a limit the caller
// gives, one for fractions from 0 to 1. Accepted spellings stand beside near misses, and an empty
// optional means refusal. The whole-number reader must also explain a refusal, while the fraction
// reader is checked for its value alone.
constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

struct DecimalRow {
    const char* name;
    const char* text;
    // Inclusive: with 255 here, "255" is read and "256" is refused.
    std::uint64_t largest;
    std::optional<std::uint64_t> value;
    // A piece of the message when there is no value.
    const char* problem;
};

TEST(DecimalArgumentTest, ReadsPlainDecimalOnly) {
    // A bad character outranks size in the message: twenty nines and an x is not a whole number.
    // The rows above 64 bits catch wrapping: 18446744073709551616 would wrap to 0 and twenty nines
    // to 7766279631452241919, both within kMost, so a limit checked after the arithmetic would let
    // them through.
    const DecimalRow rows[]{
        {"zero", "0", 255, 0, ""},
        {"the largest", "255", 255, 255, ""},
        {"a leading zero is no octal", "010", 255, 10, ""},
        {"eight after a zero", "080", 255, 80, ""},
        {"many leading zeros", "00255", 255, 255, ""},
        {"one above the largest", "256", 255, std::nullopt, "\"256\" is more than 255"},
        {"far above", "1000000", 255, std::nullopt, "is more than 255"},
        {"hex prefix", "0x7F", 255, std::nullopt, "\"0x7F\" is not a whole number from 0 to 255"},
        {"minus sign", "-1", kMost, std::nullopt, "\"-1\" is not a whole number"},
        {"plus sign", "+5", 255, std::nullopt, "is not a whole number"},
        {"blank before", " 5", 255, std::nullopt, "is not a whole number"},
        {"blank after", "5 ", 255, std::nullopt, "is not a whole number"},
        {"fraction", "1.5", 255, std::nullopt, "is not a whole number"},
        {"exponent", "1e3", kMost, std::nullopt, "is not a whole number"},
        {"empty", "", 255, std::nullopt, "empty"},
        {"the largest of 64 bits", "18446744073709551615", kMost, kMost, ""},
        {"one above 64 bits", "18446744073709551616", kMost, std::nullopt,
         "is more than 18446744073709551615"},
        {"twenty nines", "99999999999999999999", kMost, std::nullopt, "is more than"},
        {"too large, then not a digit", "99999999999999999999x", kMost, std::nullopt,
         "is not a whole number"},
        {"leading zeros before the largest", "00018446744073709551615", kMost, kMost, ""},
    };
    for (const DecimalRow& row : rows) {
        const cli::DecimalArgument read = cli::readDecimalArgument(row.text, row.largest);
        EXPECT_EQ(read.value, row.value) << row.name;
        if (row.value) {
            EXPECT_EQ(read.problem, "") << row.name;
        } else {
            // An empty piece is found in every message, so a refused row needs some text in its
            // problem to check anything.
            EXPECT_NE(read.problem.find(row.problem), std::string::npos)
                << row.name << ": " << read.problem;
        }
    }
}

}  // namespace

// A stop's position: digits with an optional fraction from 0 to 1, told above 1 by its digits.
TEST(DecimalArgumentTest, ReadsAUnitFractionInPlainDecimal) {
    // A double cannot show a tiny excess: 1.0000000000000000001 rounds to 1.0 yet must be refused,
    // while 0.99999999999999999999 also rounds to 1.0 and is accepted.
    const struct {
        const char* text;
        std::optional<double> value;
    } rows[]{
        {"0", 0.0},
        {"1", 1.0},
        {"0.25", 0.25},
        {"1.000", 1.0},
        {"00.5", 0.5},
        {"01", 1.0},
        {"0.99999999999999999999", 1.0},
        {"1.0000000000000000001", std::nullopt},
        {"1.5", std::nullopt},
        {"10", std::nullopt},
        {"0009", std::nullopt},
        {".5", std::nullopt},
        {"1.", std::nullopt},
        {"0..5", std::nullopt},
        {" 0.5", std::nullopt},
        {"0.5 ", std::nullopt},
        {"+0.5", std::nullopt},
        {"-0", std::nullopt},
        {"0x0.8", std::nullopt},
        {"5e-1", std::nullopt},
        {"0,5", std::nullopt},
        {"inf", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : rows) {
        // The doubles are compared exactly, with no tolerance; 0, 0.25, 0.5 and 1 all have exact
        // binary forms.
        EXPECT_EQ(cli::readUnitFraction(row.text), row.value) << '"' << row.text << '"';
    }
}
