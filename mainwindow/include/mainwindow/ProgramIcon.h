// The program's icon: 32 x 32 pixels in five colours, the black letters W, C and 3 crossed by a
// dark red brush stroke. The window shows it; the desktop entry names the same picture.
#pragma once

#include <QIcon>

namespace mainwindow {

QIcon programIcon();

}  // namespace mainwindow
