// Tintwright's entry: the application, named and given its look, and its one window. Closing the
// window ends the program; nothing is read at start or kept at the end, not even
// the colour dialog's custom colours. --help and --version print and end the program instead.
#include "app/CommandLine.h"
#include "app/Version.h"
#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "mainwindow/ProgramIcon.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Only the name: an explicit display name would be appended to every window title on X11,
    // and the display name falls back to this one anyway.
    QApplication::setApplicationName(QStringLiteral("Tintwright"));
    QApplication::setApplicationVersion(QString::fromLatin1(app::kVersion));
    app::CommandLine commandLine;
    commandLine.answerTextRequests(argc, argv);

    QApplication application(argc, argv);
    commandLine.checkRemaining(application);
    QApplication::setDesktopFileName(QStringLiteral("tintwright"));
    QApplication::setWindowIcon(mainwindow::programIcon());
    mainwindow::applyAppearance();

    mainwindow::COlorMain window;
    window.show();
    return QApplication::exec();
}
