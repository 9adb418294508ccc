// The system clipboard as the commands and the text boxes use it: emptied, given one plain text,
// and read back, with every character kept both ways on Windows and on X.
#pragma once

#include <QClipboard>
#include <QString>

namespace tk {

void clearClipboard();
void putClipboardText(const QString& text);

// The plain text of the clipboard (or of X's primary selection) exactly as its owner holds it.
QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace tk
