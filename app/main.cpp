// Tintwright's entry: the application, named and given its look, and its one window. Closing the
// window ends the program; nothing is read at start or kept at the end, not even
// the colour dialog's custom colours. --help and --version print and end the program instead.
// The window speaks the language --lang or TINTWRIGHT_LANG names, else the system's.
#include "app/CommandLine.h"
#include "app/PlatformArguments.h"
#include "app/Version.h"
#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "mainwindow/ProgramIcon.h"
#include "translations/LanguageChoice.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QLocale>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Only the name: an explicit display name would be appended to every window title on X11,
    // and the display name falls back to this one anyway.
    QApplication::setApplicationName(QStringLiteral("Tintwright"));
    QApplication::setApplicationVersion(QString::fromLatin1(app::kVersion));
    app::CommandLine commandLine;
    commandLine.answerTextRequests(argc, argv);

#ifdef Q_OS_WIN
    // Qt keeps pointers into the arguments it is given for the whole run.
    static std::vector<std::string> arguments = app::withFreeTypeOnWindows(
        {argv, argv + argc}, !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
    static std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    argc = static_cast<int>(arguments.size());
    argv = pointers.data();
#endif
    QApplication application(argc, argv);
    commandLine.checkRemaining(application);
    const std::optional<std::string> environment =
        qEnvironmentVariableIsSet("TINTWRIGHT_LANG")
            ? std::optional<std::string>(qEnvironmentVariable("TINTWRIGHT_LANG").toStdString())
            : std::nullopt;
    // Qt reads the LANGUAGE list even under the C locale, where other programs speak English.
    std::vector<std::string> systemLanguages{"C"};
#ifndef Q_OS_WIN
    const bool cLocale = translations::isCLocale(translations::messagesLocale(
        std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
#else
    const bool cLocale = false;
#endif
    if (!cLocale) {
        systemLanguages.clear();
        for (const QString& tag : QLocale::system().uiLanguages()) {
            systemLanguages.push_back(tag.toStdString());
        }
    }
    translations::useLanguage(QString::fromStdString(
        translations::chooseLanguage(commandLine.language(), environment, systemLanguages)));
    QApplication::setDesktopFileName(QStringLiteral("tintwright"));
    QApplication::setWindowIcon(mainwindow::programIcon());
    mainwindow::applyAppearance();

    mainwindow::COlorMain window;
    window.show();
    return QApplication::exec();
}
