#include "mainwindow/Appearance.h"

#include "mainwindow/ProgramResources.h"

#include <QApplication>
#include <QFontDatabase>

#include <mutex>

namespace mainwindow {
namespace {

// Brought along, so the captions fit on a system without DejaVu Sans; where it is installed, the
// same font loaded once more changes nothing. The font database keeps it for the whole run.
void loadBundledFont() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerProgramResources();
        QFontDatabase::addApplicationFont(QStringLiteral(":/tintwright/DejaVuSans.ttf"));
    });
}

}  // namespace

QFont applicationFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(7);
    return font;
}

void applyAppearance() {
    loadBundledFont();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(applicationFont());
}

}  // namespace mainwindow
