// The look the fixed layout is drawn for. The toolkit's default font here is larger than the one
// the twips layout assumes, so the program and its tests both start with this font and style.
#pragma once

#include <QFont>

namespace mainwindow {

// DejaVu Sans (fonts-dejavu-core) at 7 points: "recommended you keep transperency at 0" and
// "transparency:" fill their labels at 96 dpi, and the widest button captions keep room for the
// button's frame.
QFont applicationFont();

// Loads the bundled DejaVu Sans and sets the font and the Fusion style on the running application.
// Fusion's thin button frames are what the narrow buttons ("Sync ->" is 49 pixels wide) leave room
// for; platform styles with wider margins would clip the captions.
void applyAppearance();

}  // namespace mainwindow
