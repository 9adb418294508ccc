#include "MainWindowHarness.h"
#include "support/Translated.h"

#include "toolkit/Form.h"

#include <gtest/gtest.h>
#include <QPlainTextEdit>

#include <QImage>
#include <QSet>

#include <algorithm>

namespace {

using test_support::WindowUnderTest;

// Chooses the class a control must have and the checks made on it. The two box kinds share
// tk::TextBox and differ in its own kind. The switch below has no default, so a new kind needs a
// case there or it gets the checks for place and state alone.
enum class Kind { Label, Button, MultiLineBox, SingleLineBox, ScrollBar, Editor };

struct Design {
    const char* name;
    Kind kind;
    const char* caption;  // caption or start text
    int left;
    int top;
    int width;
    int height;
    // Worked from the edges: Text3 starts at 4800 / 15 = 320 and ends at (4800 + 375) / 15 = 345,
    // which gives the width 25. The origin is the control's parent, as in QWidget::geometry.
    QRect pixels;  // at 15 twips to the pixel, each edge rounded on its own
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Design.
// Without it a failure would print the row as raw bytes.
void PrintTo(const Design& param, std::ostream* os) {
    *os << param.name;
}

// Every control of the window with its design values, in tab-index order.
const Design kDesigns[] = {
    {"Label1", Kind::Label, "Warcaft3 Tintwright:", 240, 240, 1695, 255, QRect(16, 16, 113, 17)},
    {"Label2", Kind::Label, "transparency:", 3840, 720, 975, 375, QRect(256, 48, 65, 25)},
    {"ColorControl1", Kind::Editor, "", 0, 1080, 3975, 855, QRect(0, 72, 265, 57)},
    {"Label3", Kind::Label, "recommended you keep transperency at 0", 4920, 360, 3135, 255,
     QRect(328, 24, 209, 17)},
    {"Text1", Kind::MultiLineBox, "", 120, 2040, 8895, 1455, QRect(8, 136, 593, 97)},
    {"Command1", Kind::Button, "Build It", 3360, 3600, 1215, 375, QRect(224, 240, 81, 25)},
    {"Text2", Kind::MultiLineBox, "", 120, 4080, 8895, 2295, QRect(8, 272, 593, 153)},
    {"Command2", Kind::Button, "Add To", 2160, 3600, 1095, 375, QRect(144, 240, 73, 25)},
    {"Command3", Kind::Button, "Undo", 240, 3600, 855, 375, QRect(16, 240, 57, 25)},
    {"Command4", Kind::Button, "Redo", 1200, 3600, 855, 375, QRect(80, 240, 57, 25)},
    {"Command5", Kind::Button, "Gradients are OFF", 2520, 240, 1455, 375, QRect(168, 16, 97, 25)},
    {"ColorControl2", Kind::Editor, "", 4800, 1080, 3975, 855, QRect(320, 72, 265, 57)},
    {"HScroll2", Kind::ScrollBar, "", 5280, 720, 2895, 255, QRect(352, 48, 193, 17)},
    {"Text3", Kind::SingleLineBox, "0", 4800, 720, 375, 285, QRect(320, 48, 25, 19)},
    {"Command6", Kind::Button, "Sync ->", 3960, 1200, 735, 255, QRect(264, 80, 49, 17)},
    {"Command7", Kind::Button, "<- Sync", 3960, 1560, 735, 255, QRect(264, 104, 49, 17)},
    {"Command8", Kind::Button, "Clear", 7200, 3600, 855, 375, QRect(480, 240, 57, 25)},
    {"Command9", Kind::Button, "Copy", 6360, 3600, 855, 375, QRect(424, 240, 57, 25)},
    {"Label4", Kind::Label, "", 4680, 3600, 1575, 375, QRect(312, 240, 105, 25)},
};

class ControlDesignTest : public ::testing::TestWithParam<Design> {};

TEST_P(ControlDesignTest, HasItsKindCaptionAndPlace) {
    const Design& design = GetParam();
    WindowUnderTest w;
    QWidget* control = w.own<QWidget>(design.name);
    ASSERT_NE(control, nullptr) << design.name;

    // The start texts ("0") have no translation and stay as they are.
    const QString caption = test_support::translated("mainwindow::COlorMain", design.caption);
    switch (design.kind) {
        case Kind::Label: {
            auto* label = qobject_cast<tk::Label*>(control);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->caption(), caption);
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            break;
        }
        case Kind::Button: {
            auto* button = qobject_cast<tk::Button*>(control);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->caption(), caption);
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
            break;
        }
        case Kind::MultiLineBox:
        case Kind::SingleLineBox: {
            auto* box = qobject_cast<tk::TextBox*>(control);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->kind(), design.kind == Kind::MultiLineBox ? tk::TextBoxKind::MultiLine
                                                                     : tk::TextBoxKind::SingleLine);
            EXPECT_EQ(box->text(), caption);
            const auto* edit = box->findChild<QPlainTextEdit*>();
            ASSERT_NE(edit, nullptr);
            EXPECT_FALSE(edit->isReadOnly());
            if (design.kind == Kind::MultiLineBox) {
                EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            }
            break;
        }
        case Kind::ScrollBar:
            ASSERT_NE(qobject_cast<tk::ScrollBar*>(control), nullptr);
            break;
        case Kind::Editor:
            ASSERT_NE(qobject_cast<editor::ColorControl*>(control), nullptr);
            break;
    }
    EXPECT_EQ(control->geometry(), design.pixels);
    EXPECT_TRUE(control->isEnabled());
    EXPECT_TRUE(control->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlDesignTest, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindowTest, IsTheFixedMainWindow) {
    WindowUnderTest w;
    mainwindow::COlorMain& window = *w.window;
    EXPECT_EQ(window.objectName(), QStringLiteral("COlorMain"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillfen's Tintwright"));
    // Leaves a few pixels beyond the outermost boxes: Text1 ends at x = 8 + 593 = 601 and Text2 at
    // y = 272 + 153 = 425. The size doesn't include the window frame.
    const QSize client(604, 427);
    EXPECT_EQ(window.size(), client);
    // With the smallest and largest size equal, the user can't resize the window, which the fixed
    // control places depend on.
    EXPECT_EQ(window.minimumSize(), client);
    EXPECT_EQ(window.maximumSize(), client);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(tk::Form::mainForm(), &window);
}

TEST(MainWindowTest, IconIsThirtyTwoSquareInSixteenColoursOrFewer) {
    WindowUnderTest w;
    const QIcon icon = w.window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The exact size has to be present, because a scaled picture could contain blended colours and
    // spoil the count below.
    ASSERT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Holds whole pixel values with their alpha, so a transparent pixel counts as a colour of its
    // own.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 16);
    // qRgb makes an opaque value, so a fully transparent black pixel doesn't satisfy this.
    EXPECT_TRUE(colours.contains(qRgb(0, 0, 0))) << "black letters";
    // Accepts a range instead of one exact shade: red from 0x50 to 0xBF with little green and
    // blue, which leaves out both black and bright red.
    const bool darkRed = std::any_of(colours.begin(), colours.end(), [](QRgb c) {
        return qAlpha(c) == 255 && qRed(c) >= 0x50 && qRed(c) < 0xC0 && qGreen(c) < 0x30 &&
               qBlue(c) < 0x30;
    });
    EXPECT_TRUE(darkRed) << "dark red stroke";
}

TEST(MainWindowTest, StartsWithNothingRun) {
    WindowUnderTest w;
    EXPECT_EQ(w.Text1->text(), QString());
    EXPECT_EQ(w.Text2->text(), QString());
    EXPECT_EQ(w.window->undoSlot(), QString());
    EXPECT_EQ(w.window->redoSlot(), QString());
    EXPECT_EQ(w.Command5->caption(), QStringLiteral("Gradients are OFF"));

    EXPECT_EQ(w.HScroll2->minimum16(), 0);
    EXPECT_EQ(w.HScroll2->maximum16(), 255);
    EXPECT_EQ(w.HScroll2->smallChange(), 1);
    EXPECT_EQ(w.HScroll2->largeChange(), 5);
    EXPECT_EQ(w.HScroll2->position(), 1);
    // The read-out keeps its design text: no handler ran for the slider's start position.
    EXPECT_EQ(w.Text3->text(), QStringLiteral("0"));

    for (const test_support::EditorControls* editor : {&w.ColorControl1, &w.ColorControl2}) {
        EXPECT_EQ(editor->control->RGB_red(), 1);
        EXPECT_EQ(editor->control->RGB_green(), 1);
        EXPECT_EQ(editor->control->RGB_blue(), 1);
        EXPECT_EQ(editor->control->RGB_color(), 0u);
        EXPECT_EQ(editor->Text1->text(), QStringLiteral("1"));
        EXPECT_EQ(editor->Text2->text(), QStringLiteral("1"));
        EXPECT_EQ(editor->Text3->text(), QStringLiteral("1"));
    }
}

}  // namespace
