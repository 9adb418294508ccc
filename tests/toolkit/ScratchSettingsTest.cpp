/*
 * Shows that user settings written while a ScratchSettings lives go to its own directory, which is
 * gone once it is destroyed.
 */
#include "toolkit/ScratchSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

namespace {

TEST(ScratchSettingsTest, DialogSettingsLandInADirectoryRemovedAfterwards) {
    QString directory;
    QString file;
    {
        // Declared before the settings, so it is destroyed after them and they cannot write the
        // file again.
        tk::ScratchSettings scratch;
        directory = scratch.directory();
        // The colour dialog stores its custom colours this way.
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        settings.setValue(QStringLiteral("Qt/customColors/0"), 0xFEFEFEFEu);
        // QSettings delays its writes, and the file must exist for the check.
        settings.sync();
        file = settings.fileName();
        EXPECT_TRUE(file.startsWith(directory + QLatin1Char('/'))) << file.toStdString();
        EXPECT_TRUE(QFile::exists(file));
    }
    EXPECT_FALSE(QDir(directory).exists());
}

}  // namespace
