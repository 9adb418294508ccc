/*
 * Checks the editor's properties as a container uses them: setting a channel or the whole colour,
 * the PropertyChanged notice that follows, and the refusal of values out of range. The tests
 * common to the three channels are written once and run over a table of ChannelProperty rows, and
 * the plain tests cover how channels and colour act together. A channel set to a new value moves
 * its slider, which rewrites its read-out and the swatch before the notice goes out, whereas
 * setting the colour leaves sliders and read-outs alone.
 */
#include "EditorHarness.h"

#include "toolkit/ColorValue.h"
#include "toolkit/InvalidPropertyValue.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using editor::ColorControl;
using test_support::EditorParts;

// One channel as pointers to members, so that a single test body can drive any of them: set and
// get are applied to the control, slider and readout to its EditorParts.
struct ChannelProperty {
    const char* name;
    // Takes an int although the getter returns 16 bits, so a value such as 70000 reaches the range
    // check without being narrowed first.
    void (ColorControl::*set)(int);
    std::int16_t (ColorControl::*get)() const;
    tk::ScrollBar* EditorParts::*slider;
    tk::TextBox* EditorParts::*readout;
    // How far the channel's byte is shifted within the colour value, as in 100 << 8 = 0x6400 for
    // green.
    int byteShift;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const ChannelProperty& row, std::ostream* out) {
    *out << row.name;
}

const ChannelProperty kRed{"RGB_red",         &ColorControl::setRGB_red, &ColorControl::RGB_red,
                           &EditorParts::Red, &EditorParts::Text1,       0};
const ChannelProperty kGreen{
    "RGB_green",         &ColorControl::setRGB_green, &ColorControl::RGB_green,
    &EditorParts::green, &EditorParts::Text2,         8};
const ChannelProperty kBlue{"RGB_blue",         &ColorControl::setRGB_blue, &ColorControl::RGB_blue,
                            &EditorParts::blue, &EditorParts::Text3,        16};

// Every test for every channel gets a fresh control, with the sliders at 1 and the swatch black
// after Initialize.
class ColorControlChannelPropertyTest : public ::testing::TestWithParam<ChannelProperty> {
protected:
    void SetUp() override {
        control.Initialize();
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies can follow the
        // pointers in c unchecked.
        ASSERT_TRUE(c.complete());
    }

    // Must stay above c: members are built in the order they are declared, and EditorParts is
    // given this control's address.
    ColorControl control;
    EditorParts c{&control};
};

// The change handling has run by the time the container hears of the change.
TEST_P(ColorControlChannelPropertyTest, SetMovesTheSliderThenNotifies) {
    const ChannelProperty& p = GetParam();
    // Records the read-out's text at the moment of the notice, which a check after the call could
    // not tell apart from a later update.
    QStringList readoutAtNotice;
    QObject::connect(&control, &tk::Component::PropertyChanged,
                     [&] { readoutAtNotice << (c.*p.readout)->text(); });
    QSignalSpy notices(&control, &tk::Component::PropertyChanged);

    (control.*p.set)(101);

    EXPECT_EQ((control.*p.get)(), 101);
    EXPECT_EQ((c.*p.slider)->position(), 101);
    EXPECT_EQ((c.*p.readout)->text(), QStringLiteral("100"));
    // The other two sliders stand at 1 and add nothing, so the swatch holds this channel's 100
    // alone.
    EXPECT_EQ(control.RGB_color(), 100u << p.byteShift);
    // Fatal on a wrong count, because at(0) below needs an entry. The slider's own move must not
    // lead to a second notice.
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), QString::fromLatin1(p.name));
    EXPECT_EQ(readoutAtNotice, QStringList{QStringLiteral("100")});
}

TEST_P(ColorControlChannelPropertyTest, OutOfRangeFailsAndLeavesEverythingUnnoticed) {
    const ChannelProperty& p = GetParam();
    (control.*p.set)(50);
    const std::uint32_t swatch = control.RGB_color();
    // Created after the valid set of 50, so that set's notice is not counted.
    QSignalSpy notices(&control, &tk::Component::PropertyChanged);

    // 257 and 0 lie just outside the range of 1 to 256, and 70000 does not fit in 16 bits. After
    // each throw the slider, the read-out and the swatch must be as 50 left them.
    for (int bad : {300, 257, 0, -1, 70000}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((control.*p.set)(bad), tk::InvalidPropertyValue);
        EXPECT_EQ((control.*p.get)(), 50);
        EXPECT_EQ((c.*p.readout)->text(), QStringLiteral("49"));
        EXPECT_EQ(control.RGB_color(), swatch);
    }
    EXPECT_EQ(notices.count(), 0);
}

// A swatch set through RGB_color shows that setting the same value ran no change handling: the
// change handling would have recomputed the swatch and rewritten the read-out's "1" to "0".
TEST_P(ColorControlChannelPropertyTest, SameValueRunsNoChangeHandlingButNotifies) {
    const ChannelProperty& p = GetParam();
    control.setRGB_color(0x00ABCDEFu);
    QSignalSpy notices(&control, &tk::Component::PropertyChanged);

    (control.*p.set)(1);

    EXPECT_EQ(control.RGB_color(), 0x00ABCDEFu);
    EXPECT_EQ((c.*p.readout)->text(), QStringLiteral("1"));
    // The container is told of every successful set, even one that changes nothing.
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), QString::fromLatin1(p.name));
}

// The lambda ends each test's name with the property, such as RGB_red. gtest needs these endings
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Channels, ColorControlChannelPropertyTest,
                         ::testing::Values(kRed, kGreen, kBlue),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorControlPropertiesTest, AtTheStartChannelsReadOneAndTheColourBlack) {
    // The test makes no call to Initialize itself, so the black swatch has to come from the
    // hosting.
    test_support::HostedEditor hosted;
    EXPECT_EQ(hosted.control->RGB_red(), 1);
    EXPECT_EQ(hosted.control->RGB_green(), 1);
    EXPECT_EQ(hosted.control->RGB_blue(), 1);
    EXPECT_EQ(hosted.control->RGB_color(), 0u);
    EXPECT_EQ(hosted.controls.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(hosted.controls.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(hosted.controls.Text3->text(), QStringLiteral("1"));
}

TEST(ColorControlPropertiesTest, ColourHoldsUntilASliderMoves) {
    ColorControl control;
    control.Initialize();
    const EditorParts c(&control);
    control.setRGB_red(11);
    QSignalSpy notices(&control, &tk::Component::PropertyChanged);

    control.setRGB_color(0x0000FF00u);

    EXPECT_EQ(control.RGB_color(), 0x0000FF00u);
    // Red stays at 11 although the new colour has no red in it: the colour is not carried back to
    // the sliders.
    EXPECT_EQ(control.RGB_red(), 11);
    EXPECT_EQ(control.RGB_green(), 1);
    EXPECT_EQ(control.RGB_blue(), 1);
    EXPECT_EQ(c.Text1->text(), QStringLiteral("10"));
    EXPECT_EQ(c.Text2->text(), QStringLiteral("1"));
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), QStringLiteral("RGB_color"));

    control.setRGB_blue(2);
    // Moving one slider rebuilds the swatch from all three: blue 2 gives 1 << 16, green 1 gives 0
    // and red 11 gives 0x0A. The green set through RGB_color is lost.
    EXPECT_EQ(control.RGB_color(), 0x0001000Au) << "the sliders take the swatch back";
}

TEST(ColorControlPropertiesTest, ColourPassesASystemColourReferenceThrough) {
    ColorControl control;
    control.Initialize();
    control.setRGB_color(tk::kSystemColorWindowText);
    // The reference comes back as it was set, not resolved to the colour it stands for.
    EXPECT_EQ(control.RGB_color(), tk::kSystemColorWindowText);
}

TEST(ColorControlPropertiesTest, AllThreeAtTheTopMakeWhite) {
    ColorControl control;
    control.Initialize();
    control.setRGB_red(256);
    control.setRGB_green(256);
    control.setRGB_blue(256);
    // 256 less one is 0xFF in each of the three bytes, and the top byte stays 0.
    EXPECT_EQ(control.RGB_color(), 0x00FFFFFFu);
}

TEST(ColorControlPropertiesTest, DescriptionsForAPropertyList) {
    const QString colour = QStringLiteral(
        "Returns/sets the background color used to display text and graphics in an object.");
    const QString channel = QStringLiteral("Returns/sets the value of an object.");
    EXPECT_EQ(ColorControl::propertyDescription(QStringLiteral("RGB_color")), colour);
    EXPECT_EQ(ColorControl::propertyDescription(QStringLiteral("RGB_red")), channel);
    EXPECT_EQ(ColorControl::propertyDescription(QStringLiteral("RGB_green")), channel);
    EXPECT_EQ(ColorControl::propertyDescription(QStringLiteral("RGB_blue")), channel);
    // Names are matched by case, and an unknown name gives an empty string instead of an error.
    EXPECT_TRUE(ColorControl::propertyDescription(QStringLiteral("rgb_red")).isEmpty());
    EXPECT_TRUE(ColorControl::propertyDescription(QStringLiteral("Value")).isEmpty());
}

}  // namespace
