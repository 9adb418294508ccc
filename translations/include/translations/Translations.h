// The translations the program carries in its resources, its own and Qt's (the buttons of message
// boxes, the standard context menu of text fields), put in place for one language.
#pragma once

#include <QString>

namespace translations {

// Installs the program's and Qt's translations of the language (a code of
// translatedLanguages()) and removes those of a language installed before; English installs
// none. Returns false when the program carries no translation of that code.
bool useLanguage(const QString& code);

}  // namespace translations
