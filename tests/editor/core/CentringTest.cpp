#include "editor/core/Centring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

using editor::centreOnScreen;
using editor::centreOverOwner;
using editor::OuterRect;
using editor::ScreenMetricsTwips;
using editor::ScreenPoint;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

OuterRect dialogOfSize(std::int32_t width, std::int32_t height) {
    return {0, 0, width, height};
}

struct OwnerCase {
    const char* name;
    OuterRect owner;
    OuterRect dialog;
    ScreenPoint expected;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << c.name;
}

class CentreOverOwnerTest : public testing::TestWithParam<OwnerCase> {};

TEST_P(CentreOverOwnerTest, PlacesTheDialogsCornerSoItsCentreMeetsTheOwners) {
    const OwnerCase& c = GetParam();
    const ScreenPoint corner = centreOverOwner(c.owner, c.dialog);
    EXPECT_EQ(corner.x, c.expected.x);
    EXPECT_EQ(corner.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CentreOverOwnerTest,
    testing::Values(
        // x = 300.5 + 100 - 150 = 250.5, which goes to the even 250.
        OwnerCase{"HalfGoesDownToEven", {100, 50, 701, 450}, dialogOfSize(300, 200), {250, 150}},
        OwnerCase{"HalfGoesUpToEven", {101, 50, 702, 450}, dialogOfSize(300, 200), {252, 150}},
        // Only the dialog's size counts, not where it stands before it is moved.
        OwnerCase{"DialogPositionIgnored", {100, 50, 701, 450}, {900, 900, 1200, 1100}, {250, 150}},
        OwnerCase{"DialogLargerThanOwner", {0, 0, 100, 100}, dialogOfSize(300, 200), {-100, -50}},
        OwnerCase{"NegativeHalfToEven", {-101, -101, 0, 0}, dialogOfSize(0, 0), {-50, -50}},
        // The widths exceed 32 bits; they must be taken without overflow.
        OwnerCase{
            "OwnerSpanningAllCoordinates", {kMin, kMin, kMax, kMax}, dialogOfSize(0, 0), {0, 0}},
        OwnerCase{"BeyondTheCoordinateRangeSaturates",
                  {kMax, kMin, kMax, kMin},
                  {kMax, kMin, kMin, kMax},
                  {kMax, kMin}}),
    [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    ScreenMetricsTwips screen;
    OuterRect dialog;
    ScreenPoint expected;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class CentreOnScreenTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(CentreOnScreenTest, PlacesTheDialogsCornerSoItsCentreMeetsTheScreens) {
    const ScreenCase& c = GetParam();
    const ScreenPoint corner = centreOnScreen(c.screen, c.dialog);
    EXPECT_EQ(corner.x, c.expected.x);
    EXPECT_EQ(corner.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CentreOnScreenTest,
    testing::Values(
        // 1024 x 768 pixels: x = 512 - 261.5 = 250.5 and y = 384 - 155.5 = 228.5, both to even.
        ScreenCase{"HalvesGoToEven", {15360, 11520, 15, 15}, dialogOfSize(523, 311), {250, 228}},
        ScreenCase{"OddHalvesGoUp", {15360, 11520, 15, 15}, dialogOfSize(521, 309), {252, 230}},
        ScreenCase{"EmptyDialog", {15360, 11520, 15, 15}, dialogOfSize(0, 0), {512, 384}},
        ScreenCase{
            "TwipsPerPixelDifferPerAxis", {15360, 11520, 12, 15}, dialogOfSize(0, 0), {640, 384}},
        ScreenCase{
            "ScreenOriginIsZero", {15360, 11520, 15, 15}, {-2000, 3000, -1477, 3311}, {250, 228}},
        // No twips per pixel gives an infinite or undefined coordinate, never a crash.
        ScreenCase{"ZeroTwipsPerPixel", {15360, 0, 0, 0}, dialogOfSize(0, 0), {kMax, 0}}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
