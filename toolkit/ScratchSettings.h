// Qt's own dialogs keep settings of theirs (the colour dialog its custom colours) in the user's
// configuration files. The program keeps nothing between runs, so for as long as one of these
// lives, such settings go to a directory of its own that is removed with it.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tk {

class ScratchSettings {
public:
    ScratchSettings();
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    QString directory() const { return directory_.path(); }

private:
    QTemporaryDir directory_;
};

}  // namespace tk
