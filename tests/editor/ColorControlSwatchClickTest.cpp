/*
 * Clicks the colour swatch with the chooser replaced by a function that returns a prepared result
 * or throws, then checks how the pick reaches the sliders. An accepted colour is split into bytes,
 * and each byte plus one is given to red, then blue, then green; a refused value ends the sequence
 * and brings up a message, leaving earlier sliders changed. A main form has to exist first,
 * because it becomes the chooser's owner. Tests that check messages create their MessageBoxWatcher
 * before the click, so that it can record the box.
 */
#include "EditorHarness.h"

#include "toolkit/MessageBox.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using editor::ColorPickResult;
using test_support::HostedEditor;
using test_support::MessageBoxWatcher;

// The editor stands at 5, 7, 9 before each click so that a slider the click does not reach
// shows it kept its value.
constexpr std::int16_t kRedBefore = 5;
constexpr std::int16_t kGreenBefore = 7;
constexpr std::int16_t kBlueBefore = 9;

struct Pick {
    const char* name;
    // The packed colour and the cancelled flag: 0 for accepted, -1 for cancelled.
    ColorPickResult result;
    // Expected slider positions, not bytes: 0x00FF8040 has red 0x40, or 64, so red ends at 65.
    std::int16_t red, green, blue;
    bool message;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const Pick& row, std::ostream* out) {
    *out << row.name;
}

class ColorControlSwatchClickTest : public ::testing::TestWithParam<Pick> {
protected:
    void SetUp() override {
        hosted.form.makeMainForm();
        hosted.control->setRGB_red(kRedBefore);
        hosted.control->setRGB_green(kGreenBefore);
        hosted.control->setRGB_blue(kBlueBefore);
        // The row is read when the click calls this, and the recorded arguments let the test check
        // who was asked and how.
        hosted.control->setColourRequest([this](QWidget* owner, std::int16_t centreFlag) {
            ++calls;
            askedOwner = owner;
            askedFlag = centreFlag;
            return GetParam().result;
        });
    }

    void clickSwatch() { QTest::mouseClick(hosted.controls.Color, Qt::LeftButton); }

    HostedEditor hosted;
    int calls = 0;
    QWidget* askedOwner = nullptr;
    std::int16_t askedFlag = 0;
};

TEST_P(ColorControlSwatchClickTest, AppliesThePickToRedThenBlueThenGreen) {
    const Pick& pick = GetParam();
    const test_support::EditorParts& c = hosted.controls;
    MessageBoxWatcher messages;

    clickSwatch();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(askedOwner, &hosted.form);
    // -1 asks for centring over the owner; ColorDialogTest shows 0 and 1 centring on the screen.
    EXPECT_EQ(askedFlag, -1);
    EXPECT_EQ(c.Red->position(), pick.red);
    EXPECT_EQ(c.green->position(), pick.green);
    EXPECT_EQ(c.blue->position(), pick.blue);
    // Built from the expected positions, so it also covers a pick that stopped half way:
    // TopByteSet gives 254 | 6 << 8 | 8 << 16, or 0x000806FE.
    EXPECT_EQ(
        hosted.control->RGB_color(),
        static_cast<std::uint32_t>((pick.red - 1) | (pick.green - 1) << 8 | (pick.blue - 1) << 16));
    // SetUp's setters have already replaced the start text "1", so even a cancelled pick shows
    // bytes: 4, 6 and 8.
    EXPECT_EQ(c.Text1->text(), QString::number(pick.red - 1));
    EXPECT_EQ(c.Text2->text(), QString::number(pick.green - 1));
    EXPECT_EQ(c.Text3->text(), QString::number(pick.blue - 1));
    if (pick.message) {
        ASSERT_EQ(messages.seen.size(), 1);
        const MessageBoxWatcher::Seen& seen = messages.seen.first();
        EXPECT_EQ(seen.text, QStringLiteral("invalid color!"));
        EXPECT_EQ(seen.title, tk::applicationTitle());
        EXPECT_EQ(seen.owner, &hosted.form);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok);
        EXPECT_TRUE(seen.modal);
    } else {
        EXPECT_TRUE(messages.seen.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Picks, ColorControlSwatchClickTest,
    ::testing::Values(
        Pick{"Chosen", {0x00FF8040u, 0}, 65, 129, 256, false},
        Pick{"Black", {0x00000000u, 0}, 1, 1, 1, false},
        Pick{"White", {0x00FFFFFFu, 0}, 256, 256, 256, false},
        // Only the cancelled flag decides, whatever colour comes with it.
        Pick{"Cancelled", {0x00123456u, -1}, kRedBefore, kGreenBefore, kBlueBefore, false},
        // 0xFEFEFEFE splits into 254, 254, -257: Red is set, blue refuses -256, green is never
        // reached.
        Pick{"TopByteSet", {0xFEFEFEFEu, 0}, 255, kGreenBefore, kBlueBefore, true},
        // Blue comes out as 32767, and 32767 + 1 overflows 16 bits.
        Pick{"BlueOverflows", {0x7FFFFFFFu, 0}, 256, kGreenBefore, kBlueBefore, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorControlSwatchClickFailureTest, FailingChooserShowsTheMessageAndChangesNothing) {
    HostedEditor hosted;
    hosted.form.makeMainForm();
    hosted.control->setRGB_green(30);
    // The return type is spelled out because a body that only throws would be deduced as void.
    hosted.control->setColourRequest(
        [](QWidget*, std::int16_t) -> ColorPickResult { throw std::runtime_error("dialog"); });
    MessageBoxWatcher messages;

    QTest::mouseClick(hosted.controls.Color, Qt::LeftButton);

    ASSERT_EQ(messages.seen.size(), 1);
    EXPECT_EQ(messages.seen.first().text, QStringLiteral("invalid color!"));
    EXPECT_EQ(hosted.control->RGB_green(), 30);
    // Position 30 is byte 29, or 0x1D, in the green place.
    EXPECT_EQ(hosted.control->RGB_color(), 0x00001D00u);
}

// Without a main window there is no owner for the dialog: no colour is requested, and the
// message is shown over the editor's own window instead.
TEST(ColorControlSwatchClickFailureTest, NoMainWindowShowsTheMessage) {
    HostedEditor hosted;
    // The main form is shared by the whole program, so one left from an earlier test would spoil
    // this case.
    ASSERT_EQ(tk::Form::mainForm(), nullptr);
    int calls = 0;
    hosted.control->setColourRequest([&](QWidget*, std::int16_t) {
        ++calls;
        // A valid colour that would move red to 65, so red still at 1 shows that nothing was
        // applied.
        return ColorPickResult{0x00FF8040u, 0};
    });
    MessageBoxWatcher messages;

    QTest::mouseClick(hosted.controls.Color, Qt::LeftButton);

    EXPECT_EQ(calls, 0);
    ASSERT_EQ(messages.seen.size(), 1);
    EXPECT_EQ(messages.seen.first().text, QStringLiteral("invalid color!"));
    EXPECT_EQ(messages.seen.first().owner, &hosted.form);
    EXPECT_EQ(hosted.control->RGB_red(), 1);
}

TEST(ColorControlSwatchKeyboardTest, SpaceOnTheFocusedSwatchPicksAColour) {
    HostedEditor hosted;
    hosted.form.makeMainForm();
    hosted.control->setColourRequest([](QWidget*, std::int16_t) {
        return ColorPickResult{0x00030201u, 0};
    });
    hosted.controls.Color->setFocus();
    QTest::keyClick(hosted.controls.Color, Qt::Key_Space);
    EXPECT_EQ(hosted.control->RGB_color(), 0x00030201u);
    // RGB_blue gives the slider position, one above the byte 3 in the colour.
    EXPECT_EQ(hosted.control->RGB_blue(), 4);
}

}  // namespace
