// The Windows clipboard's CF_UNICODETEXT, written and read through the Win32 API: Qt's own text
// conversion puts a CR before every LF that has none on the way out and turns CR LF into LF on
// the way in, and the output's line breaks must survive both ways as they stand.
#pragma once

#include <QString>

#include <optional>

namespace tk {

// Empties the clipboard; false when another program kept it open.
bool emptyWindowsClipboard();

// Empties the clipboard and puts the text on it as CF_UNICODETEXT, unchanged; Windows offers it
// in its other text formats itself. False when the clipboard could not be opened or written.
bool putWindowsClipboardText(const QString& text);

// The clipboard's CF_UNICODETEXT up to its terminating NUL, an empty text when it holds none;
// nothing when the clipboard could not be opened.
std::optional<QString> windowsClipboardText();

}  // namespace tk
