/*
 * Works the window as a user would and compares the output box with the exact markup expected.
 * Each Example row types a text and two colours, may switch gradients on and move the slider, then
 * runs one of three commands. The remaining tests cover the gradient button over several clicks
 * and the two builder methods called directly, without the controls.
 */
#include "MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>

namespace {

using test_support::EditorControls;
using test_support::WindowUnderTest;

// BuildIt and AddTo stand for clicks on Command1 and Command2, HtmlBuild for a click on Label4.
enum class Command { BuildIt, AddTo, HtmlBuild };

// A colour typed into an editor's three read-outs as channel bytes; an empty text leaves that
// read-out alone.
struct Typed {
    // The defaults let a row name only the leading channels: {"255"} types red and leaves green
    // and blue untouched.
    const char* red = "";
    const char* green = "";
    const char* blue = "";
};

struct Example {
    const char* name;
    const char* input;  // typed into Text1; \r is the Enter key
    Typed start;
    Typed end;
    bool gradients;
    // Empty leaves the slider where the window starts it, which is tested apart from sending it to
    // zero with Home.
    std::optional<Qt::Key> sliderKey;  // pressed on HScroll2
    Command command;
    const char16_t* expected;
};

void PrintTo(const Example& param, std::ostream* os) {
    *os << param.name;
}

void typeColour(const EditorControls& editor, const Typed& colour) {
    // The read-outs run red, green, blue, unlike the builder methods, which take blue before
    // green.
    const std::pair<tk::TextBox*, const char*> readouts[] = {
        {editor.Text1, colour.red}, {editor.Text2, colour.green}, {editor.Text3, colour.blue}};
    for (const auto& [readout, text] : readouts) {
        if (*text != '\0') {
            WindowUnderTest::typeOver(readout, QString::fromUtf8(text));
        }
    }
}

// The gradient rows fit a scale of byte plus one, with halves rounded to the even number. Red from
// 0 to 255 over "ab" runs from 1 to 256 in steps of 127.5, so the b gets 128.5, which becomes 128
// and is written as 7F. The step is the distance divided by the number of characters, so the last
// character stays one step short of the end colour.
const Example kExamples[] = {
    {"GradientAbcdRisingRedAtSliderEnd",
     "abcd",
     {},
     {"255"},
     true,
     Qt::Key_End,
     Command::BuildIt,
     u"|cFE000000a|r|cFE400000b|r|cFE7F0000c|r|cFEBF0000d|r"},
    {"SolidAbcdAtSliderEnd",
     "abcd",
     {},
     {"255"},
     false,
     Qt::Key_End,
     Command::BuildIt,
     u"|cFE000000abcd|r"},
    {"GradientAbcdAsHtml",
     "abcd",
     {},
     {"255"},
     true,
     Qt::Key_End,
     Command::HtmlBuild,
     u"<font color='#000000'>a</font><font color='#400000'>b</font>"
     u"<font color='#7F0000'>c</font><font color='#BF0000'>d</font>"},
    {"SolidAbcdAsHtml",
     "abcd",
     {},
     {"255"},
     false,
     std::nullopt,
     Command::HtmlBuild,
     u"<font color='#000000'>abcd</font>"},
    {"StartPositionWritesAlpha00",
     "abcd",
     {},
     {},
     false,
     std::nullopt,
     Command::BuildIt,
     u"|c00000000abcd|r"},
    {"SliderAtZeroStillWritesAlpha00",
     "abcd",
     {},
     {},
     false,
     Qt::Key_Home,
     Command::BuildIt,
     u"|c00000000abcd|r"},
    {"SliderAtZeroGradientKeepsEightDigits",
     "ab",
     {},
     {"255"},
     true,
     Qt::Key_Home,
     Command::BuildIt,
     u"|c00000000a|r|c007F0000b|r"},
    {"OneStepUpIsAlpha01", "x", {}, {}, false, Qt::Key_Right, Command::BuildIt, u"|c01000000x|r"},
    {"StartColourInRedGreenBlueOrder",
     "abcd",
     {"255", "15", "0"},
     {},
     false,
     std::nullopt,
     Command::BuildIt,
     u"|c00FF0F00abcd|r"},
    {"GradientHalfRoundsToEven",
     "ab",
     {},
     {"255"},
     true,
     std::nullopt,
     Command::BuildIt,
     u"|c00000000a|r|c007F0000b|r"},
    {"GradientFalling",
     "ab",
     {"255"},
     {},
     true,
     std::nullopt,
     Command::BuildIt,
     u"|c00FF0000a|r|c007F0000b|r"},
    {"GradientEveryChannel",
     "ab",
     {"8", "16", "32"},
     {"24", "48", "96"},
     true,
     std::nullopt,
     Command::BuildIt,
     u"|c00081020a|r|c00102040b|r"},
    {"GradientCodesCarriageReturnAndLineFeed",
     "a\rb",
     {},
     {},
     true,
     std::nullopt,
     Command::BuildIt,
     u"|c00000000a|r|c00000000\r|r|c00000000\n|r|c00000000b|r"},
    {"SolidKeepsLineBreak",
     "a\rb",
     {},
     {},
     false,
     std::nullopt,
     Command::BuildIt,
     u"|c00000000a\r\nb|r"},
    {"GradientEmptyInputIsEmpty", "", {}, {"255"}, true, std::nullopt, Command::BuildIt, u""},
    {"SolidEmptyInputIsEmptyCode",
     "",
     {"255"},
     {},
     false,
     Qt::Key_End,
     Command::BuildIt,
     u"|cFEFF0000|r"},
    {"MarkupInInputIsNotEscaped",
     "|c<&>|r",
     {},
     {},
     false,
     std::nullopt,
     Command::AddTo,
     u"|c00000000|c<&>|r|r"},
};

class WorkedExampleTest : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExampleTest, WritesTheMarkupIntoTheOutput) {
    const Example& example = GetParam();
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QString::fromUtf8(example.input));
    typeColour(w.ColorControl1, example.start);
    typeColour(w.ColorControl2, example.end);
    // The button is a toggle and a new window starts with gradients off, so one click is enough.
    // The assertion stops the row before it compares markup made in the wrong mode.
    if (example.gradients) {
        w.click(w.Command5);
        ASSERT_EQ(w.Command5->caption(), QStringLiteral("Gradients are ON"));
    }
    if (example.sliderKey) {
        WindowUnderTest::press(w.HScroll2, *example.sliderKey);
    }
    // Runs last, since the markup is made from the text, colours, mode and slider position set
    // above.
    switch (example.command) {
        case Command::BuildIt:
            w.click(w.Command1);
            break;
        case Command::AddTo:
            w.click(w.Command2);
            break;
        case Command::HtmlBuild:
            w.click(w.Label4);
            break;
    }
    EXPECT_EQ(w.Text2->text(), QString::fromUtf16(example.expected));
}

INSTANTIATE_TEST_SUITE_P(ThroughTheWindow, WorkedExampleTest, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// Both colours are left at their start, so the two modes differ only in their codes: one around
// the whole text, or one around each character.
TEST(GradientToggleTest, EachClickFlipsTheCaptionAndTheMode) {
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
    const QString solid = QStringLiteral("|c00000000ab|r");
    const QString gradient = QStringLiteral("|c00000000a|r|c00000000b|r");
    const struct {
        const char* caption;
        // Refers to the strings declared above, which outlive the table.
        const QString& output;
    } afterClick[] = {{"Gradients are ON", gradient},
                      {"Gradients are OFF", solid},
                      {"Gradients are ON", gradient}};
    for (const auto& expected : afterClick) {
        w.click(w.Command5);
        EXPECT_EQ(w.Command5->caption(), QString::fromUtf8(expected.caption));
        w.click(w.Command1);
        EXPECT_EQ(w.Text2->text(), expected.output) << expected.caption;
    }
}

TEST(BuilderMethodsTest, TakeBlueBeforeGreenAndLeaveTheWindowAlone) {
    WindowUnderTest w;
    const QString output = QStringLiteral("kept");
    WindowUnderTest::type(w.Text2, output);
    // The numbers are red, blue, green and alpha, each one above the byte written: 256 gives FF, 1
    // gives 00 and 16 gives 0F. The markup has green before blue again, hence FF0F00 after the
    // alpha FF.
    EXPECT_EQ(w.window->builtIT(QStringLiteral("x"), 256, 1, 16, 256),
              QStringLiteral("|cFFFF0F00x|r"));
    // The last argument leaves no trace in the HTML markup, which carries no alpha.
    EXPECT_EQ(w.window->builtIThtml(QStringLiteral("x"), 256, 1, 16, 0),
              QStringLiteral("<font color='#FF0F00'>x</font>"));
    // The builders hand back their markup and must not write it into the output box or fill the
    // undo slot.
    EXPECT_EQ(w.Text2->text(), output);
    EXPECT_EQ(w.window->undoSlot(), QString());
}

}  // namespace
