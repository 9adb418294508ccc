/*
 * Redirects user-scope settings to the temporary directory; QSettings objects that already exist
 * are not affected.
 */
#include "toolkit/ScratchSettings.h"

#include <QSettings>

namespace tk {

ScratchSettings::ScratchSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, directory_.path());
    }
}

}  // namespace tk
