#include "mainwindow/ProgramResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE names a function in the global namespace, so it cannot be used inside one.
static void registerResourceFile() {
    Q_INIT_RESOURCE(tintwright);
}

namespace mainwindow {

void registerProgramResources() {
    static std::once_flag once;
    std::call_once(once, registerResourceFile);
}

}  // namespace mainwindow
