// Every control of the window and of the Game Preview that takes the focus has a name for a
// screen reader, and the names leave the captions as they are.
#include "MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QAccessible>

namespace {

using mainwindow_test::WindowUnderTest;

QStringList unnamedFocusable(QWidget* window) {
    QStringList unnamed;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!(child->focusPolicy() & Qt::TabFocus) || child->focusProxy() != nullptr ||
            !child->isVisibleTo(window)) {
            continue;
        }
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(child);
        if (access == nullptr || access->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << QStringLiteral("%1 %2").arg(QLatin1String(child->metaObject()->className()),
                                                   child->objectName());
        }
    }
    return unnamed;
}

TEST(AccessibleNames, EveryFocusableControlOfEveryWindowIsNamed) {
    WindowUnderTest w;
    EXPECT_EQ(unnamedFocusable(w.window.get()), QStringList());

    QTest::keyClick(w.window.get(), Qt::Key_F2);
    auto* preview = w.window->findChild<QWidget*>(QStringLiteral("GamePreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(unnamedFocusable(preview), QStringList());
}

TEST(AccessibleNames, NamesAndDescriptionsLeaveTheCaptionsAlone) {
    WindowUnderTest w;
    EXPECT_EQ(w.Command6->text(), QStringLiteral("Sync ->"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Command6)->text(QAccessible::Name),
              QStringLiteral("Sync start to end"));
    EXPECT_EQ(w.Label4->text(), QString());
    EXPECT_EQ(w.Command5->text(), QStringLiteral("Gradients are OFF"));
    // A caption that says what it does keeps it as its name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Command1)->text(QAccessible::Name),
              QStringLiteral("Build It"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.ColorControl2.Color)->text(QAccessible::Name),
              QStringLiteral("Colour"));
    EXPECT_EQ(w.ColorControl2.control->accessibleName(), QStringLiteral("End colour"));
}

}  // namespace
