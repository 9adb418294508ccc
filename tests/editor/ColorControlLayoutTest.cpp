/*
 * Checks the colour editor as a user meets it: where its controls lie and overlap, the state they
 * start in and how Tab passes through them. Some tests build a bare ColorControl and reach its
 * controls through EditorParts, while those that need focus or hit testing use a HostedEditor or a
 * tk::Form of their own. The sliders run from 1 to 256 and a channel's byte is the position less
 * one, which the expected colours rest on.
 */
#include "EditorHarness.h"
#include "support/FocusedControl.h"

#include "editor/ColorControl.h"
#include "toolkit/ColorValue.h"
#include "toolkit/FocusOrder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using editor::ColorControl;
using test_support::EditorParts;
using test_support::HostedEditor;

TEST(ColorControlLayoutTest, ControlsSitWhereTheDesignPutsThemInTwips) {
    ColorControl control;
    const EditorParts c(&control);
    // Stops the test here if a control is missing, since the pointers in c are followed below.
    ASSERT_TRUE(c.complete());

    // Design places in twips (left, top, width, height) and their pixels at 15 twips to the
    // pixel: Text1 0, 0, 375, 285; Red 480, 0, 2895, 255; Color 3360, 0, 495, 735; the rows
    // below on a pitch of 240.
    struct Place {
        QWidget* widget;
        QRect pixels;
    };
    // Red is 480 / 15 = 32 across and 2895 / 15 = 193 wide, so it ends in pixel column 224, the
    // very column where Color begins. The read-outs are 19 high on a pitch of 16, so neighbours
    // share three rows.
    const Place places[] = {
        {c.Text1, QRect(0, 0, 25, 19)},    {c.Text2, QRect(0, 16, 25, 19)},
        {c.Text3, QRect(0, 32, 25, 19)},   {c.Red, QRect(32, 0, 193, 17)},
        {c.green, QRect(32, 16, 193, 17)}, {c.blue, QRect(32, 32, 193, 17)},
        {c.Color, QRect(224, 0, 33, 49)},
    };
    for (const Place& place : places) {
        EXPECT_EQ(place.widget->geometry(), place.pixels)
            << place.widget->objectName().toStdString();
    }
    // 3915 by 825 twips.
    EXPECT_EQ(control.size(), QSize(261, 55));

    // A container gives it another size; its controls stay where they were.
    control.resize(QSize(265, 57));
    for (const Place& place : places) {
        EXPECT_EQ(place.widget->geometry(), place.pixels)
            << place.widget->objectName().toStdString();
    }
}

// Where the controls overlap, the later one of the design lies on top: the swatch over the
// sliders' right ends, each read-out over the bottom of the one above.
TEST(ColorControlLayoutTest, OverlappingControlsStackInDesignOrder) {
    HostedEditor hosted;
    const EditorParts& c = hosted.controls;
    ColorControl* control = hosted.control;

    // Column 224, row 8: the one column that Red and Color share.
    const QPoint underSwatch(c.Color->geometry().left(), c.Red->geometry().center().y());
    // Shows that the point really lies within Red too; without an overlap the hit on Color would
    // say nothing about stacking.
    EXPECT_TRUE(c.Red->geometry().contains(underSwatch));
    EXPECT_EQ(control->childAt(underSwatch), c.Color);

    // Text1 ends at row 18 and Text2 starts at row 16, so the bottom row of Text1 lies within
    // both.
    const QPoint underText2(c.Text1->geometry().center().x(), c.Text1->geometry().bottom());
    EXPECT_TRUE(c.Text2->geometry().contains(underText2));
    QWidget* hit = control->childAt(underText2);
    // childAt returns the innermost widget, so a child inside Text2 counts as a hit on it as well.
    EXPECT_TRUE(hit == c.Text2 || c.Text2->isAncestorOf(hit));
}

TEST(ColorControlLayoutTest, StartsWithItsDesignSettingsAndABlackSwatchAfterInitialize) {
    ColorControl control;
    const EditorParts c(&control);
    ASSERT_TRUE(c.complete());
    // Until Initialize runs, the swatch holds a system colour and not one made from the sliders.
    EXPECT_EQ(c.Color->backColor(), tk::kSystemColorWindow);

    for (const tk::ScrollBar* slider : {c.Red, c.green, c.blue}) {
        SCOPED_TRACE(slider->objectName().toStdString());
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        EXPECT_EQ(slider->minimum16(), 1);
        EXPECT_EQ(slider->maximum16(), 256);
        EXPECT_EQ(slider->smallChange(), 1);
        EXPECT_EQ(slider->largeChange(), 8);
        EXPECT_EQ(slider->position(), 1);
    }
    for (const tk::TextBox* readout : {c.Text1, c.Text2, c.Text3}) {
        EXPECT_EQ(readout->kind(), tk::TextBoxKind::SingleLine);
        EXPECT_EQ(readout->text(), QStringLiteral("1"));
    }

    control.Initialize();
    // Three sliders at 1 give three bytes of 0, hence black.
    EXPECT_EQ(control.RGB_color(), 0u);
    EXPECT_EQ(control.RGB_red(), 1);
    EXPECT_EQ(control.RGB_green(), 1);
    EXPECT_EQ(control.RGB_blue(), 1);
    for (const tk::TextBox* readout : {c.Text1, c.Text2, c.Text3}) {
        EXPECT_EQ(readout->text(), QStringLiteral("1")) << "Initialize leaves the read-outs";
    }
}

TEST(ColorControlLayoutTest, InitializePaintsTheSwatchFromTheSlidersAsTheyStand) {
    ColorControl control;
    const EditorParts c(&control);
    // The bytes become 0x40, 0x80 and 0xFF. Red is the lowest byte and blue the third, which makes
    // 0x00FF8040.
    c.Red->setPosition(0x41);
    c.green->setPosition(0x81);
    c.blue->setPosition(0x100);
    // Overwrites whatever the slider moves left in the swatch, so the colour read at the end can
    // only come from Initialize.
    control.setRGB_color(tk::kSystemColorWindow);
    control.Initialize();
    EXPECT_EQ(control.RGB_color(), 0x00FF8040u);
}

TEST(ColorControlLayoutTest, TabWalksSwatchGreenBlueRedThenTheReadOuts) {
    HostedEditor hosted;
    const EditorParts& c = hosted.controls;
    const QList<QWidget*> order{c.Color, c.green, c.blue, c.Red, c.Text1, c.Text2, c.Text3};
    EXPECT_EQ(hosted.control->tabStops(), order);
    // The walk worked out for a list holding just this editor must agree with the editor's own
    // stops.
    EXPECT_EQ(tk::tabWalk({hosted.control}), order);

    hosted.control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), c.Color) << "the editor hands its focus to the swatch";
    // Starts at 1 because the swatch, order[0], already has the focus. Each key goes to the widget
    // focused at that moment, so a wrong step also shifts the ones after it.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(test_support::focusedControl(), order[i]) << order[i]->objectName().toStdString();
    }
}

// A container's tab order moves the editors' controls about in the focus chain; Tab must still
// walk each editor once, in its own order, and leave it.
TEST(ColorControlLayoutTest, TabWalksEachEditorOnceInAContainersOrder) {
    tk::Form form;
    // The buttons live on the stack and are declared after the form, so they are destroyed first
    // and leave its child list before the form deletes its children. The two editors are on the
    // heap and are deleted by the form.
    QPushButton a(QStringLiteral("a"), &form);
    auto* first = new ColorControl(&form);
    auto* second = new ColorControl(&form);
    QPushButton b(QStringLiteral("b"), &form);
    a.setObjectName(QStringLiteral("a"));
    b.setObjectName(QStringLiteral("b"));
    first->setObjectName(QStringLiteral("first"));
    second->setObjectName(QStringLiteral("second"));
    first->move(0, 40);
    second->move(0, 120);
    form.resize(300, 200);
    // Differs from the order of creation (a, first, second, b), so a walk that ignored the given
    // order would fail.
    tk::applyTabOrder({&b, second, &a, first});
    form.show();
    form.activateWindow();
    // Without an active window QApplication::focusWidget() is null, and the key clicks below would
    // have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    b.setFocus();
    QStringList walk;
    // Seven stops in each of two editors and two buttons make 16 presses, just enough to come
    // round to b again.
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = test_support::focusedControl();
        // Gives "second.green" for a control in an editor. The buttons sit directly on the form,
        // which is given no name, so they read ".a" and ".b".
        walk << focused->parentWidget()->objectName() + QLatin1Char('.') + focused->objectName();
    }
    const QStringList inEditor{"Color", "green", "blue", "Red", "Text1", "Text2", "Text3"};
    QStringList expected;
    for (const QString& control : inEditor) {
        expected << QStringLiteral("second.") + control;
    }
    expected << QStringLiteral(".a");
    for (const QString& control : inEditor) {
        expected << QStringLiteral("first.") + control;
    }
    expected << QStringLiteral(".b");
    EXPECT_EQ(walk, expected);
}

}  // namespace
