/*
 * Checks the ways to start the HTML build: a click inside Label4's rectangle, Ctrl+Shift+H and an
 * entry in the output box's menu. Each test types "ab" into Text1 and a known text into Text2, so
 * that Text2 shows afterwards whether the build ran. The undo and redo slots must still be empty
 * at the end.
 */
#include "MainWindowHarness.h"
#include "support/ContextMenu.h"

#include <gtest/gtest.h>

#include <QMenu>

namespace {

using test_support::WindowUnderTest;

struct ClickPlace {
    const char* name;
    // A point of Label4's rectangle, moved by the offset.
    QPoint (*point)(const QRect& label);
    // When false, the click must leave Text2 as it was.
    bool buildsHtml;
};

void PrintTo(const ClickPlace& param, std::ostream* os) {
    *os << param.name;
}

// QRect's right and bottom edges are the last pixels inside: a rectangle at x 100 with width 50
// has its right edge at 149. The corners therefore still build, and one pixel further, here 150,
// is the first that must not.
const ClickPlace kPlaces[] = {
    {"Centre", [](const QRect& r) { return r.center(); }, true},
    {"TopLeftCorner", [](const QRect& r) { return r.topLeft(); }, true},
    {"BottomRightCorner", [](const QRect& r) { return r.bottomRight(); }, true},
    {"JustLeft", [](const QRect& r) { return r.topLeft() + QPoint(-1, r.height() / 2); }, false},
    {"JustRight", [](const QRect& r) { return r.topRight() + QPoint(1, r.height() / 2); }, false},
    {"JustAbove", [](const QRect& r) { return r.topLeft() + QPoint(r.width() / 2, -1); }, false},
    {"JustBelow", [](const QRect& r) { return r.bottomLeft() + QPoint(r.width() / 2, 1); }, false},
};

class BlankLabelTest : public ::testing::TestWithParam<ClickPlace> {};

TEST_P(BlankLabelTest, ClickRunsTheHtmlBuildOnlyInsideTheRectangle) {
    const ClickPlace& place = GetParam();
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
    WindowUnderTest::typeOver(w.Text2, QStringLiteral("before"));
    w.clickAt(place.point(w.Label4->geometry()));
    EXPECT_EQ(w.Text2->text(), place.buildsHtml ? QStringLiteral("<font color='#000000'>ab</font>")
                                                : QStringLiteral("before"));
    EXPECT_EQ(w.window->undoSlot(), QString());
    EXPECT_EQ(w.window->redoSlot(), QString());
}

INSTANTIATE_TEST_SUITE_P(Places, BlankLabelTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// The keyboard's ways to the same build: Ctrl+Shift+H wherever the focus is in the window, and
// the entry in the output box's menu. Neither touches the undo and redo slots, as the click does.
TEST(BlankLabelKeyboard, ShortcutAndOutputMenuRunTheHtmlBuildAsTheClickDoes) {
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
    const QString html = QStringLiteral("<font color='#000000'>ab</font>");
    for (QWidget* focus : {static_cast<QWidget*>(w.Text1), static_cast<QWidget*>(w.Command9),
                           static_cast<QWidget*>(w.HScroll2)}) {
        // Put back on every round, or the markup from the round before would pass for a new build.
        WindowUnderTest::typeOver(w.Text2, QStringLiteral("before"));
        focus->setFocus(Qt::TabFocusReason);
        // The key goes to whichever widget really holds the focus, which need not be the control
        // itself if it hands the focus on to a child.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(w.Text2->text(), html) << focus->objectName().toStdString();
    }

    // Removes the shortcut's markup, so that the last comparison proves the menu entry did the
    // work.
    WindowUnderTest::typeOver(w.Text2, QStringLiteral("before"));
    QMenu* menu = test_support::openContextMenu(w.Text2);
    ASSERT_NE(menu, nullptr);
    QAction* build = test_support::actionCalled(menu, QStringLiteral("Build HTML"));
    ASSERT_NE(build, nullptr);
    build->trigger();
    menu->close();
    EXPECT_EQ(w.Text2->text(), html);
    EXPECT_EQ(w.window->undoSlot(), QString());
    EXPECT_EQ(w.window->redoSlot(), QString());
    // The input box's own menu has no such entry.
    QMenu* inputMenu = test_support::openContextMenu(w.Text1);
    // Without a menu the search for the entry below would have nothing to look in.
    ASSERT_NE(inputMenu, nullptr);
    EXPECT_EQ(test_support::actionCalled(inputMenu, QStringLiteral("Build HTML")), nullptr);
    inputMenu->close();
}

}  // namespace
