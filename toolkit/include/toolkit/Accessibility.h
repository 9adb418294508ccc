// What assistive technology sees of the toolkit's controls: the 16-bit scroll bar as a slider
// with its value and range, the picture box as a button whose value is the colour it shows, and
// the naming of a control that hands its focus to an inner widget (a text box's editor).
#pragma once

#include <QString>

class QWidget;

namespace tk {

// Registers the toolkit's accessible interfaces with Qt; every later call does nothing.
void installAccessibility();

// The name and description go on the control and on whatever takes its focus for it, which is
// what a screen reader announces as the focus arrives. Without a description of its own the
// control's tooltip describes it, as Qt takes a tooltip for a control's own description.
void nameForAccess(QWidget* control, const QString& name, const QString& description = {});

}  // namespace tk
