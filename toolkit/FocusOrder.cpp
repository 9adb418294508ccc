/*
 * Links controls, given in tab index order, into Qt's focus chain, replacing a nested component by
 * its own tab stops and leaving out controls that Tab can't reach.
 */
#include "toolkit/FocusOrder.h"

#include "toolkit/Component.h"

namespace tk {

QList<QWidget*> tabWalk(const QList<QWidget*>& byTabIndex) {
    QList<QWidget*> walk;
    for (QWidget* control : byTabIndex) {
        if (const auto* component = qobject_cast<const Component*>(control)) {
            walk += tabWalk(component->tabStops());
        } else if (control->focusPolicy() & Qt::TabFocus) {
            walk.append(control);
        }
    }
    return walk;
}

void applyTabOrder(const QList<QWidget*>& byTabIndex) {
    const QList<QWidget*> walk = tabWalk(byTabIndex);
    // Links neighbours in pairs: A, B, C gives A-B, then B-C.
    for (qsizetype i = 1; i < walk.size(); ++i) {
        QWidget::setTabOrder(walk[i - 1], walk[i]);
    }
}

}  // namespace tk
