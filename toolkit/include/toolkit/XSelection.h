// Reads the text of an X selection (the clipboard, or the primary selection a middle click pastes)
// through a connection of its own to the X server, so that the bytes its owner hands over arrive
// as they are: Qt's X clipboard drops a leading U+FEFF and a trailing NUL of a pasted text.
#pragma once

#include <QString>

#include <optional>

namespace tk {

enum class XSelectionName { Clipboard, Primary };

// The selection's text as UTF-8 from its owner, every character kept (a leading U+FEFF and NULs
// included); nothing when there is no X server, no owner, the owner gives no UTF-8 text or does
// not answer within the time.
std::optional<QString> readXSelectionText(XSelectionName name, int timeoutMilliseconds);

}  // namespace tk
