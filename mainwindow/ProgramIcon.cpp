/*
 * Loads the program's icon after registering the resources, without which its path finds nothing.
 */
#include "mainwindow/ProgramIcon.h"

#include "mainwindow/ProgramResources.h"

#include <QPixmap>

namespace mainwindow {

QIcon programIcon() {
    registerProgramResources();
    return QIcon(QPixmap(QStringLiteral(":/tintwright/tintwright.xpm")));
}

}  // namespace mainwindow
