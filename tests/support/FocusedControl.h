// The control that holds the keyboard focus, as a user sees it: a text box, not the edit inside
// it that Qt reports as the focus widget.
#pragma once

#include "toolkit/TextBox.h"

#include <QApplication>
#include <QWidget>

namespace test_support {

inline QWidget* focusedControl() {
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* widget = focused; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* box = qobject_cast<tk::TextBox*>(widget)) {
            return box;
        }
    }
    return focused;
}

}  // namespace test_support
