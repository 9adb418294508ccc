// The system clipboard as the commands use it: emptied, then given one plain text.
#pragma once

#include <QString>

namespace tk {

void clearClipboard();
void putClipboardText(const QString& text);

}  // namespace tk
