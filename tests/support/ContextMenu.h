// A text box's context menu as a right click brings it up: the event goes to the edit inside the
// box, and the menu is the popup that shows while the call returns. An entry of it is found by its
// text.
#pragma once

#include "toolkit/TextBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>

namespace test_support {

inline QMenu* openContextMenu(tk::TextBox* box) {
    QWidget* target = box->findChild<QPlainTextEdit*>()->viewport();
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

inline QAction* actionCalled(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace test_support
