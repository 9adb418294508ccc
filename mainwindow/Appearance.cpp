#include "mainwindow/Appearance.h"

#include <QApplication>

namespace mainwindow {

QFont applicationFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(7);
    return font;
}

void applyAppearance() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(applicationFont());
}

}  // namespace mainwindow
