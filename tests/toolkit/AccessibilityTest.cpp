// What assistive technology gets from the toolkit's own controls through Qt's accessibility
// interfaces, as a screen reader asks for it.
#include "toolkit/Accessibility.h"
#include "toolkit/ColorValue.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QWidget>

namespace {

QAccessibleInterface* accessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

TEST(ToolkitAccessibility, TheScrollBarIsASliderWhoseValueIsItsPosition) {
    QWidget form;
    tk::ScrollBar bar(&form);
    bar.setMinimum16(1);
    bar.setMaximum16(256);
    bar.setSmallChange(1);
    bar.setLargeChange(8);
    bar.setPosition(5);
    tk::nameForAccess(&bar, QStringLiteral("Red"), QStringLiteral("The red byte plus one"));
    QSignalSpy changes(&bar, &tk::ScrollBar::Change);

    QAccessibleInterface* access = accessibleOf(&bar);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Slider);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Red"));
    EXPECT_EQ(access->text(QAccessible::Description), QStringLiteral("The red byte plus one"));
    EXPECT_EQ(access->text(QAccessible::Value), QStringLiteral("5"));
    QAccessibleValueInterface* value = access->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 5);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 256);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);

    // Set from outside, the value is an assignment like any other: it raises Change.
    value->setCurrentValue(200);
    EXPECT_EQ(bar.position(), 200);
    EXPECT_EQ(changes.count(), 1);
    // Out of range it is refused as the property refuses it, and nothing escapes to the caller.
    value->setCurrentValue(300);
    value->setCurrentValue(0);
    EXPECT_EQ(bar.position(), 200);
    EXPECT_EQ(changes.count(), 1);
}

TEST(ToolkitAccessibility, ThePictureBoxIsAButtonWhoseValueIsItsColourAndPressClicksIt) {
    QWidget form;
    tk::PictureBox box(&form);
    box.setBackColor(0x00FF8040u);
    tk::nameForAccess(&box, QStringLiteral("Colour"));
    QSignalSpy clicks(&box, &tk::PictureBox::Click);

    QAccessibleInterface* access = accessibleOf(&box);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Button);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Colour"));
    EXPECT_EQ(access->text(QAccessible::Value), QStringLiteral("#4080FF"));
    // A system colour reference shows as the colour it paints.
    box.setBackColor(tk::kSystemColorWindow);
    EXPECT_EQ(access->text(QAccessible::Value),
              box.palette().color(QPalette::Base).name(QColor::HexRgb).toUpper());

    QAccessibleActionInterface* actions = access->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

// A text box hands its focus to the editor inside it, and that is what a screen reader announces.
TEST(ToolkitAccessibility, ANamedTextBoxNamesTheEditorThatTakesItsFocus) {
    QWidget form;
    tk::TextBox box(tk::TextBoxKind::SingleLine, &form);
    tk::nameForAccess(&box, QStringLiteral("Input text"), QStringLiteral("The text to colour"));
    ASSERT_NE(box.focusProxy(), nullptr);
    QAccessibleInterface* inner = accessibleOf(box.focusProxy());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->text(QAccessible::Name), QStringLiteral("Input text"));
    EXPECT_EQ(inner->text(QAccessible::Description), QStringLiteral("The text to colour"));

    // Without a description of its own, the box's tooltip describes the editor too.
    tk::TextBox described(tk::TextBoxKind::SingleLine, &form);
    described.setToolTip(QStringLiteral("The markup to paste into the game"));
    tk::nameForAccess(&described, QStringLiteral("Output"));
    EXPECT_EQ(accessibleOf(described.focusProxy())->text(QAccessible::Description),
              QStringLiteral("The markup to paste into the game"));
}

}  // namespace
