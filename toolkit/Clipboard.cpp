#include "toolkit/Clipboard.h"

#include <QGuiApplication>
#include <QMimeData>

#ifdef Q_OS_WIN
#include "toolkit/WindowsClipboard.h"
#endif
#ifdef TINTWRIGHT_X_SELECTION
#include "toolkit/XSelection.h"
#endif

namespace tk {
namespace {

// As long as Qt's own X clipboard waits for an owner to answer.
[[maybe_unused]] constexpr int kOwnerTimeoutMilliseconds = 5000;

// The offscreen platform of the tests keeps its clipboard inside the program: only the real
// platforms are reached past Qt.
[[maybe_unused]] bool onPlatform(QStringView name) {
    return QGuiApplication::platformName() == name;
}

}  // namespace

void clearClipboard() {
#ifdef Q_OS_WIN
    if (onPlatform(u"windows") && emptyWindowsClipboard()) {
        return;
    }
#endif
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

void putClipboardText(const QString& text) {
#ifdef Q_OS_WIN
    if (onPlatform(u"windows") && putWindowsClipboardText(text)) {
        return;
    }
#endif
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString clipboardText(QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData(mode);
    // What the program put there itself is still its own text, unconverted.
    const bool own =
        mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (!own) {
#ifdef Q_OS_WIN
        if (mode == QClipboard::Clipboard && onPlatform(u"windows")) {
            if (const std::optional<QString> text = windowsClipboardText()) {
                return *text;
            }
        }
#endif
#ifdef TINTWRIGHT_X_SELECTION
        if (onPlatform(u"xcb")) {
            const XSelectionName name =
                mode == QClipboard::Selection ? XSelectionName::Primary : XSelectionName::Clipboard;
            if (const std::optional<QString> text =
                    readXSelectionText(name, kOwnerTimeoutMilliseconds)) {
                return *text;
            }
        }
#endif
    }
    return data == nullptr ? QString() : data->text();
}

}  // namespace tk
