#include "mainwindow/ProgramIcon.h"

#include <QPixmap>

// The icon is a resource of this static library; nothing refers to its registration, so it is
// registered by hand before the first use.
static void registerIconResource() {
    Q_INIT_RESOURCE(tintwright);
}

namespace mainwindow {

QIcon programIcon() {
    registerIconResource();
    return QIcon(QPixmap(QStringLiteral(":/tintwright/tintwright.xpm")));
}

}  // namespace mainwindow
