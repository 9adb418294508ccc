/*
 * Shows a message with an OK button, titled with the application's name.
 */
#include "toolkit/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tk {

QString applicationTitle() {
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QGuiApplication::applicationName() : display;
}

void showMessage(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    // Blocks until the box is closed, but runs an event loop meanwhile, so timers still fire.
    box.exec();
}

}  // namespace tk
