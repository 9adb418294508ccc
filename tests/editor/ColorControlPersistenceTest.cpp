/*
 * Checks what ColorControl restores from a PropertyBag and what it writes into one. The load tests
 * fill a bag by hand, let hostComponent build a control from it and compare channels, swatch and
 * read-outs. One further test reads a bag into a control already in use. The save tests go the
 * other way: they set the channels, write the bag, inspect its names and values, and then load a
 * second control from it to close the round trip. Both groups take their cases from tables of
 * named rows.
 */
#include "EditorHarness.h"

#include "toolkit/PropertyBag.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using editor::ColorControl;
using test_support::EditorParts;

// One load case: the properties to put in the bag, in that order, and the state expected
// afterwards. Channels are slider positions from 1 to 256, while swatch and read-outs work with
// the position less one. A read-out expected to be "1" is usually the untouched start text, but it
// can also be the byte of a channel at 2.
struct StoredSet {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> stored;
    std::int16_t red, green, blue;
    std::uint32_t swatch;
    const char* text1;
    const char* text2;
    const char* text3;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const StoredSet& row, std::ostream* out) {
    *out << row.name;
}

class ColorControlLoadTest : public ::testing::TestWithParam<StoredSet> {};

TEST_P(ColorControlLoadTest, LoadsAsTheStoredSetSays) {
    const StoredSet& set = GetParam();
    tk::PropertyBag bag;
    for (const auto& [name, value] : set.stored) {
        // The last argument is an invalid QVariant, which differs from the value in each of these
        // rows.
        bag.write(QString::fromLatin1(name), value, QVariant());
    }

    // The test owns the control that hostComponent returns, so the unique_ptr deletes it.
    std::unique_ptr<ColorControl> control(tk::hostComponent<ColorControl>(bag));
    const EditorParts c(control.get());

    EXPECT_EQ(control->RGB_red(), set.red);
    EXPECT_EQ(control->RGB_green(), set.green);
    EXPECT_EQ(control->RGB_blue(), set.blue);
    EXPECT_EQ(control->RGB_color(), set.swatch);
    EXPECT_EQ(c.Text1->text(), QString::fromLatin1(set.text1));
    EXPECT_EQ(c.Text2->text(), QString::fromLatin1(set.text2));
    EXPECT_EQ(c.Text3->text(), QString::fromLatin1(set.text3));
}

// Keeps the value as a 16-bit integer inside the variant. Passing the short straight to a QVariant
// constructor would promote it and store an int, and the rows would no longer cover the 16-bit
// type.
QVariant k16(int value) {
    return QVariant::fromValue(static_cast<std::int16_t>(value));
}

// In ColourThenRedRecomputes the stored colour is lost, because moving Red to 5 recomputes the
// swatch from all three sliders: 4, 0 and 0 give 0x00000004. With OnlyColour no slider moves, so
// 0x00123456 stays. In ChannelOutOfRange the boolean counts as unreadable just like 300 and 0, and
// all channels stay at 1. ChannelAsOtherNumberTypes turns 2.5 into 2, so blue contributes byte 1
// and Text3 shows a computed "1". The row names become test names, so they must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    StoredSets, ColorControlLoadTest,
    ::testing::Values(
        StoredSet{"Nothing", {}, 1, 1, 1, 0u, "1", "1", "1"},
        // Only the slider that moves runs its change handling.
        StoredSet{"OnlyBlue", {{"RGB_blue", k16(10)}}, 1, 1, 10, 0x00090000u, "1", "1", "9"},
        StoredSet{"OnlyColour",
                  {{"RGB_color", QVariant(0x00123456)}},
                  1,
                  1,
                  1,
                  0x00123456u,
                  "1",
                  "1",
                  "1"},
        StoredSet{"ColourThenRedRecomputes",
                  {{"RGB_color", QVariant(0x00123456)}, {"RGB_red", k16(5)}},
                  5,
                  1,
                  1,
                  0x00000004u,
                  "4",
                  "1",
                  "1"},
        StoredSet{"AllThree",
                  {{"RGB_red", k16(65)}, {"RGB_blue", k16(256)}, {"RGB_green", k16(129)}},
                  65,
                  129,
                  256,
                  0x00FF8040u,
                  "64",
                  "128",
                  "255"},
        // A colour may come back as a signed or an unsigned 32-bit number.
        StoredSet{"SystemColourAsSigned",
                  {{"RGB_color", QVariant(static_cast<std::int32_t>(0x80000008u))}},
                  1,
                  1,
                  1,
                  0x80000008u,
                  "1",
                  "1",
                  "1"},
        StoredSet{"SystemColourAsUnsigned",
                  {{"RGB_color", QVariant(0x80000008u)}},
                  1,
                  1,
                  1,
                  0x80000008u,
                  "1",
                  "1",
                  "1"},
        // Anything but a number in range stands for a property that is not stored.
        StoredSet{"ChannelNotANumber",
                  {{"RGB_red", QVariant(QStringLiteral("abc"))}, {"RGB_green", k16(3)}},
                  1,
                  3,
                  1,
                  0x00000200u,
                  "1",
                  "2",
                  "1"},
        StoredSet{"ChannelOutOfRange",
                  {{"RGB_red", k16(300)}, {"RGB_blue", k16(0)}, {"RGB_green", QVariant(true)}},
                  1,
                  1,
                  1,
                  0u,
                  "1",
                  "1",
                  "1"},
        StoredSet{
            "ChannelAsOtherNumberTypes",
            {{"RGB_red", QVariant(7)}, {"RGB_blue", QVariant(2.5)}, {"RGB_green", QVariant(9LL)}},
            7,
            9,
            2,
            0x00010806u,
            "6",
            "8",
            "1"},
        StoredSet{"ColourNotANumber",
                  {{"RGB_color", QVariant(QStringLiteral("red"))}},
                  1,
                  1,
                  1,
                  0u,
                  "1",
                  "1",
                  "1"},
        StoredSet{"ColourBeyond32Bits",
                  {{"RGB_color", QVariant(0x100000000LL)}},
                  1,
                  1,
                  1,
                  0u,
                  "1",
                  "1",
                  "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Loading into a used control must not leave old values behind. Red is missing from the bag and
// green holds text, so both drop from 40 and 50 to 1, while blue takes 20. The swatch follows the
// sliders: 20 less one is 0x13 in the blue byte, and the other two bytes are 0.
TEST(ColorControlLoadIntoExistingTest, AbsentOrUnreadableChannelsGoBackToOne) {
    ColorControl control;
    control.Initialize();
    control.setRGB_red(40);
    control.setRGB_green(50);
    control.setRGB_blue(60);
    tk::PropertyBag bag;
    bag.write(QStringLiteral("RGB_green"), QStringLiteral("x"), QVariant());
    bag.write(QStringLiteral("RGB_blue"), k16(20), QVariant());

    control.ReadProperties(bag);

    EXPECT_EQ(control.RGB_red(), 1);
    EXPECT_EQ(control.RGB_green(), 1);
    EXPECT_EQ(control.RGB_blue(), 20);
    EXPECT_EQ(control.RGB_color(), 0x00130000u);
}

// The channels to set and the property names expected in the bag, listed in the order in which
// they must appear.
struct SavedChannels {
    const char* name;
    int red, green, blue;
    QStringList stored;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as SavedChannels.
void PrintTo(const SavedChannels& row, std::ostream* out) {
    *out << row.name;
}

class ColorControlSaveTest : public ::testing::TestWithParam<SavedChannels> {};

// A channel at 1 leaves no trace, and the swatch colour is never stored.
TEST_P(ColorControlSaveTest, StoresChannelsNotAtOneInRedBlueGreenOrder) {
    const SavedChannels& saved = GetParam();
    ColorControl control;
    control.Initialize();
    control.setRGB_red(saved.red);
    control.setRGB_green(saved.green);
    control.setRGB_blue(saved.blue);
    // Set after the channels, because moving a slider would overwrite the colour again. The swatch
    // now disagrees with the sliders, so a stored colour would show up in the bag and in the
    // loaded control.
    control.setRGB_color(0x00010203u);

    tk::PropertyBag bag;
    control.WriteProperties(bag);

    // The order red, blue, green is neither alphabetical nor the order in which the test sets the
    // channels, so this comparison pins the order of writing.
    EXPECT_EQ(bag.names(), saved.stored);
    EXPECT_FALSE(bag.contains(QStringLiteral("RGB_color")));
    const QVariant absent;
    // Reading a missing name yields the invalid variant passed as the default, and toInt turns
    // that into 0. No channel can have the value 0, so it cannot be confused with a stored one.
    EXPECT_EQ(bag.read(QStringLiteral("RGB_red"), absent).toInt(), saved.red == 1 ? 0 : saved.red);
    EXPECT_EQ(bag.read(QStringLiteral("RGB_green"), absent).toInt(),
              saved.green == 1 ? 0 : saved.green);
    EXPECT_EQ(bag.read(QStringLiteral("RGB_blue"), absent).toInt(),
              saved.blue == 1 ? 0 : saved.blue);

    // A channel left out of the bag must come back as 1, so leaving out the ones loses nothing.
    std::unique_ptr<ColorControl> loaded(tk::hostComponent<ColorControl>(bag));
    EXPECT_EQ(loaded->RGB_red(), saved.red);
    EXPECT_EQ(loaded->RGB_green(), saved.green);
    EXPECT_EQ(loaded->RGB_blue(), saved.blue);
}

// OnlyGreenAtTheTop stores 256, the highest position, which no longer fits in a byte. AllAtOne
// expects an empty bag and still has to load back as three ones.
INSTANTIATE_TEST_SUITE_P(
    Channels, ColorControlSaveTest,
    ::testing::Values(SavedChannels{"RedAndBlue", 5, 1, 200, {"RGB_red", "RGB_blue"}},
                      SavedChannels{"AllAtOne", 1, 1, 1, {}},
                      SavedChannels{"AllThree", 2, 3, 4, {"RGB_red", "RGB_blue", "RGB_green"}},
                      SavedChannels{"OnlyGreenAtTheTop", 1, 256, 1, {"RGB_green"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
