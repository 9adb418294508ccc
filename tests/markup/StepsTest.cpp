// The bands of hard steps: how many a text gets and which band each character falls in, for texts
// short and far longer than any that fits in memory, where the band is worked out without the
// product of two character counts overflowing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "markup/Steps.h"

namespace markup {
namespace {

struct BandRow {
    const char* name;
    Steps steps;
    std::int64_t characters;
    std::int64_t bands;
    std::int64_t character;
    std::int64_t band;
};

void PrintTo(const BandRow& row, std::ostream* os) {
    *os << row.name;
}

class StepBandRows : public ::testing::TestWithParam<BandRow> {};

TEST_P(StepBandRows, BandOfACharacter) {
    const BandRow& row = GetParam();
    const StepBands bands(row.steps, row.characters);
    EXPECT_EQ(bands.bands(), row.bands);
    EXPECT_EQ(bands.bandOf(row.character), row.band);
}

constexpr std::int64_t k2To62 = std::int64_t{1} << 62;
// floor(2^62 / 3): three times it is 2^62 - 1, just short of the second band.
constexpr std::int64_t kThirdOf2To62 = 1537228672809129301;

const BandRow kBandRows[] = {
    {"FirstOfSevenInThree", {3, 0}, 7, 3, 0, 0},
    {"ThirdOfSevenIsStillTheFirstBand", {3, 0}, 7, 3, 2, 0},
    {"FourthOfSevenStartsTheSecond", {3, 0}, 7, 3, 3, 1},
    {"LastOfSevenIsTheLastBand", {3, 0}, 7, 3, 6, 2},
    {"FewerCharactersThanSteps", {9, 0}, 4, 4, 3, 3},
    {"EmptyText", {3, 0}, 0, 0, 0, 0},
    {"WidthTwoOfFive", {0, 2}, 5, 3, 4, 2},
    {"WidthEqualToTheText", {0, 5}, 5, 1, 4, 0},
    {"WidthOneIsABandPerCharacter", {0, 1}, 5, 5, 3, 3},
    {"TrillionInSevenLast", {7, 0}, 1000000000000, 7, 999999999999, 6},
    {"TrillionInSevenJustBeforeTheSecond", {7, 0}, 1000000000000, 7, 142857142857, 0},
    {"TrillionInSevenTheSecond", {7, 0}, 1000000000000, 7, 142857142858, 1},
    {"HugeJustBeforeTheSecondBand", {3, 0}, k2To62, 3, kThirdOf2To62, 0},
    {"HugeTheSecondBand", {3, 0}, k2To62, 3, kThirdOf2To62 + 1, 1},
    {"HugeLast", {3, 0}, k2To62, 3, k2To62 - 1, 2},
    {"HugeBandPerCharacter", {k2To62, 0}, k2To62, k2To62, k2To62 - 1, k2To62 - 1},
};

INSTANTIATE_TEST_SUITE_P(Rows, StepBandRows, ::testing::ValuesIn(kBandRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every character of texts of 1 to 40 in 2 to 9 bands: the bands come in order, start at 0,
// end at the last, and differ in length by at most one character.
TEST(StepBands, BandsAreAsEqualAsTheTextAllows) {
    for (std::int64_t characters = 1; characters <= 40; ++characters) {
        for (std::int64_t count = 2; count <= 9; ++count) {
            const StepBands bands({count, 0}, characters);
            std::vector<std::int64_t> lengths(static_cast<std::size_t>(bands.bands()), 0);
            std::int64_t previous = 0;
            for (std::int64_t character = 0; character < characters; ++character) {
                const std::int64_t band = bands.bandOf(character);
                ASSERT_TRUE(band == previous || band == previous + 1) << characters << " " << count;
                ++lengths.at(static_cast<std::size_t>(band));
                previous = band;
            }
            EXPECT_EQ(bands.bandOf(0), 0);
            EXPECT_EQ(previous, bands.bands() - 1);
            const auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
            EXPECT_LE(*longest - *shortest, 1) << characters << " " << count;
            EXPECT_GE(*shortest, 1) << characters << " " << count;
        }
    }
}

}  // namespace
}  // namespace markup
