/*
 * Presses Tab and Shift+Tab through the main window and compares the controls that take the focus
 * with one expected cycle. The cycle is written once, starting after the input box and ending on
 * it, and the backward test derives its own list from it. Both lists are turned into names before
 * they are compared, so a failure prints readable stops instead of pointers.
 */
#include "MainWindowHarness.h"
#include "support/FocusedControl.h"

#include <gtest/gtest.h>

#include <QList>

#include <algorithm>

namespace {

using test_support::WindowUnderTest;

// The focus cycle from the input box round to it again.
QList<QWidget*> cycleFromText1(const WindowUnderTest& w) {
    // Text1 comes last, not first, because the walk records a control only after a key press. As
    // many presses as the list has entries therefore end where they began.
    QList<QWidget*> cycle = {w.Command1, w.Text2, w.Command2, w.Command3, w.Command4, w.Command5};
    cycle += w.ColorControl2.tabStops();
    cycle += {w.HScroll2, w.Text3, w.Command6, w.Command7, w.Command8, w.Command9};
    cycle += w.ColorControl1.tabStops();
    cycle += w.Text1;
    return cycle;
}

// Both editors are built from the same kind of controls, so a child of an editor gets the editor's
// name in front to tell the two apart. A lost focus becomes "nothing" and shows up as an ordinary
// mismatch.
QString nameOf(const QWidget* widget) {
    if (widget == nullptr) {
        return QStringLiteral("nothing");
    }
    const QWidget* parent = widget->parentWidget();
    const bool inEditor = parent != nullptr && qobject_cast<const editor::ColorControl*>(parent);
    return inEditor ? parent->objectName() + u'.' + widget->objectName() : widget->objectName();
}

// The key goes down in the focused control and comes up in whichever has the focus then, as on
// a real keyboard.
QList<QWidget*> walk(Qt::KeyboardModifiers modifiers, qsizetype steps) {
    QList<QWidget*> seen;
    for (qsizetype i = 0; i < steps; ++i) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        seen.append(test_support::focusedControl());
    }
    return seen;
}

QStringList namesOf(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets) {
        names.append(nameOf(widget));
    }
    return names;
}

TEST(TabOrderTest, TabFromTheInputBoxWalksTheWholeCycle) {
    WindowUnderTest w;
    w.click(w.Text1);
    ASSERT_EQ(test_support::focusedControl(), w.Text1);
    const QList<QWidget*> expected = cycleFromText1(w);
    EXPECT_EQ(namesOf(walk(Qt::NoModifier, expected.size())), namesOf(expected));
}

TEST(TabOrderTest, ShiftTabWalksItBackwards) {
    WindowUnderTest w;
    w.click(w.Text1);
    QList<QWidget*> expected = cycleFromText1(w);
    std::reverse(expected.begin(), expected.end());
    // The reversed list begins with Text1, where the walk already stands, so that entry moves to
    // the end: A, B, Text1 reverses to Text1, B, A and becomes B, A, Text1.
    expected.removeFirst();
    expected.append(w.Text1);
    EXPECT_EQ(namesOf(walk(Qt::ShiftModifier, expected.size())), namesOf(expected));
}

TEST(TabOrderTest, WindowOpensWithTheFocusOnTheFirstStop) {
    WindowUnderTest w;
    EXPECT_EQ(nameOf(test_support::focusedControl()), nameOf(w.ColorControl1.Color));
}

}  // namespace
