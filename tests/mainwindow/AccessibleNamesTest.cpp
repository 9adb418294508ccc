// Every control of the window, the Game Preview and the Gradient Designer that takes the focus has
// a name for a screen reader, and the names leave the captions as they are.
#include "MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

#include <utility>

namespace {

using test_support::WindowUnderTest;

bool named(QWidget* control) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
    return access != nullptr && !access->text(QAccessible::Name).trimmed().isEmpty();
}

QStringList unnamedFocusable(QWidget* window) {
    QStringList unnamed;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!(child->focusPolicy() & Qt::TabFocus) || child->focusProxy() != nullptr ||
            !child->isVisibleTo(window)) {
            continue;
        }
        if (!named(child)) {
            unnamed << QStringLiteral("%1 %2").arg(QLatin1String(child->metaObject()->className()),
                                                   child->objectName());
        }
    }
    // A combo box's list is hidden until it pops up, yet a screen reader finds it, focusable,
    // among the combo box's children.
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!named(combo->view())) {
            unnamed << QStringLiteral("the list of QComboBox %1").arg(combo->objectName());
        }
    }
    return unnamed;
}

TEST(AccessibleNames, EveryFocusableControlOfEveryWindowIsNamed) {
    WindowUnderTest w;
    EXPECT_EQ(unnamedFocusable(w.window.get()), QStringList());

    // The windows the window opens, each with its shortcut.
    for (const auto& [key, name] :
         {std::pair{Qt::Key_F2, "GamePreview"}, std::pair{Qt::Key_F3, "GradientDesigner"}}) {
        w.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
        QTest::keyClick(w.window.get(), key);
        auto* opened = w.window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(opened, nullptr) << name;
        EXPECT_TRUE(opened->isVisible()) << name;
        EXPECT_EQ(unnamedFocusable(opened), QStringList()) << name;
    }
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
