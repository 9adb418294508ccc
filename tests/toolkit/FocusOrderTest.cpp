/*
 * Sets a tab order over a form that holds plain controls, a label and a component with inner
 * controls, then walks it with real Tab presses. The component lists its inner stops through
 * tabStops, and the walk records the object name of whichever widget has the focus after each
 * press.
 */
#include "toolkit/Component.h"
#include "toolkit/FocusOrder.h"
#include "toolkit/Label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A component with two controls of its own, tabbed second first.
class Pair : public tk::Component {
public:
    explicit Pair(QWidget* parent) : tk::Component(parent) {
        first.setObjectName("inner1");
        second.setObjectName("inner2");
        first.setGeometry(0, 0, 40, 20);
        second.setGeometry(0, 25, 40, 20);
        tk::applyTabOrder(tabStops());
    }
    QList<QWidget*> tabStops() const override {
        // The method is const, so its members are const here, while the list needs pointers to
        // mutable widgets.
        return {const_cast<QLineEdit*>(&second), const_cast<QLineEdit*>(&first)};
    }
    QLineEdit first{this};
    QLineEdit second{this};
};

TEST(FocusOrderTest, TabWalksByIndexThroughComponentsAndPassesOverLabels) {
    QWidget form;
    form.resize(400, 200);
    QPushButton a("a", &form);
    tk::Label label("label", &form);
    Pair pair(&form);
    QLineEdit b(&form);
    a.setObjectName("a");
    b.setObjectName("b");
    a.setGeometry(200, 0, 40, 20);
    b.setGeometry(200, 100, 40, 20);
    pair.setGeometry(0, 50, 50, 50);
    tk::applyTabOrder({&b, &label, &pair, &a});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Without an active window focusWidget can be null, and the loop dereferences it.
    QApplication::setActiveWindow(&form);

    b.setFocus();
    QStringList walk;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk.append(QApplication::focusWidget()->objectName());
    }
    // From b the focus enters the pair at inner2, goes on to inner1 and a, then wraps to b and
    // round again.
    EXPECT_EQ(walk, (QStringList{"inner2", "inner1", "a", "b", "inner2"}));
}

}  // namespace
