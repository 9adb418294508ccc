// Tab order: the controls of a form or component, listed by tab index, chained so that Tab walks
// them in that order and wraps round. A component in the list stands for its own controls in its
// own order; a control that never takes the focus (a label) holds its place and is passed over.
#pragma once

#include <QList>
#include <QWidget>

namespace tk {

// The focusable controls the list expands to, in order.
QList<QWidget*> tabWalk(const QList<QWidget*>& byTabIndex);
void applyTabOrder(const QList<QWidget*>& byTabIndex);

}  // namespace tk
