// The eight digits of a colour code, read at once and one by one, against the plain model: every
// code unit at every position of an otherwise valid code.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "markup/PlainGameReader.h"
#include "markup/Reader.h"

namespace test_support {
namespace {

using namespace markup;

TEST(HexDigits, EveryUnitAtEveryPositionReadsAsThePlainModelSays) {
    const std::u16string valid = u"09afAF7c";
    for (std::size_t position = 0; position < 8; ++position) {
        std::u16string digits = valid;
        for (std::uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
            digits[position] = static_cast<char16_t>(unit);
            std::uint32_t expected = 0;
            bool allHex = true;
            for (char16_t digit : digits) {
                allHex = allHex && plainHexValue(digit) >= 0;
                expected = expected * 16 + static_cast<std::uint32_t>(plainHexValue(digit) & 15);
            }
            std::uint32_t atOnce = 0xDEADBEEF;
            std::uint32_t oneByOne = 0xDEADBEEF;
            ASSERT_EQ(readArgbDigits(digits.data(), atOnce), allHex) << position << " " << unit;
            ASSERT_EQ(detail::readArgbDigitsOneByOne(digits.data(), oneByOne), allHex);
            ASSERT_EQ(atOnce, allHex ? expected : 0xDEADBEEF) << position << " " << unit;
            ASSERT_EQ(oneByOne, atOnce);
        }
    }
}

}  // namespace
}  // namespace test_support
