/*
 * Clears the system clipboard or puts plain text on it; the QGuiApplication must already exist.
 */
#include "toolkit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tk {

void clearClipboard() {
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

void putClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

}  // namespace tk
