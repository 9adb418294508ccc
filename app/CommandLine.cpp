#include "app/CommandLine.h"

#include "translations/LanguageChoice.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace app {
namespace {

// Writes the text of the help, the version or an error and ends the program. A window program on
// Windows starts without a console: there the text goes to the standard handles it was given, or
// else to the console it was started from, or else into a message box. Qt's own printing would
// take the message box whenever no console was there, even with the output redirected.
[[noreturn]] void writeAndEnd(const QString& text, std::FILE* stream, int status) {
#ifdef Q_OS_WIN
    const DWORD type =
        GetFileType(GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE));
    const bool handed = type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR;
    if (!handed) {
        if (AttachConsole(ATTACH_PARENT_PROCESS)) {
            std::freopen("CONOUT$", "w", stream);
        } else {
            MessageBoxW(
                nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
                MB_OK | (status == EXIT_SUCCESS ? MB_ICONINFORMATION : MB_ICONERROR));
            std::exit(status);
        }
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::exit(status);
}

}  // namespace

CommandLine::CommandLine()
    : help_(parser_.addHelpOption()),
      version_(parser_.addVersionOption()),
      language_(QStringLiteral("lang"),
                QStringLiteral("The language of the window: de, en, ko, pl, pt_BR, ru or zh_CN; "
                               "without it TINTWRIGHT_LANG's, else the system's."),
                QStringLiteral("code")) {
    parser_.addOption(language_);
    parser_.setApplicationDescription(QStringLiteral(
        "Writes the text colour markup of Warcraft III: |cAARRGGBB, the text, |r; one code around\n"
        "the whole text or, for a gradient, one code per character; or the same colouring as HTML\n"
        "font tags. With no argument it opens its window."));
    // Qt's own options are single-dash words (-style, -reverse); read as long options they are
    // not taken for a bundle of letters such as -r -e -v -e -r -s -e.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void CommandLine::answerTextRequests(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // The result is ignored: Qt's own options are unknown here and are checked once the
    // QApplication has taken them.
    parser_.parse(arguments);
    if (parser_.isSet(version_)) {
        writeAndEnd(QCoreApplication::applicationName() + u' ' +
                        QCoreApplication::applicationVersion() + u'\n',
                    stdout, EXIT_SUCCESS);
    }
    if (parser_.isSet(help_)) {
        // The help names the program as it was called, which only an application knows.
        const QCoreApplication core(argc, argv);
        writeAndEnd(parser_.helpText(), stdout, EXIT_SUCCESS);
    }
}

void CommandLine::checkRemaining(const QCoreApplication& application) {
    // Worded as QCommandLineParser::process words an unknown option.
    if (!parser_.parse(application.arguments())) {
        writeAndEnd(QCoreApplication::applicationName() + QStringLiteral(": ") +
                        parser_.errorText() + u'\n',
                    stderr, EXIT_FAILURE);
    }
    // Only --help-all is left for Qt to answer, which knows its own options.
    parser_.process(application);
    const QStringList stray = parser_.positionalArguments();
    if (!stray.isEmpty()) {
        writeAndEnd(QCoreApplication::applicationName() +
                        QStringLiteral(": Unexpected argument '") + stray.first() +
                        QStringLiteral("'.\n"),
                    stderr, EXIT_FAILURE);
    }
    if (parser_.isSet(language_) &&
        !translations::languageOf(parser_.value(language_).toStdString())) {
        writeAndEnd(QCoreApplication::applicationName() + QStringLiteral(": Unknown language '") +
                        parser_.value(language_) +
                        QStringLiteral("'; known: de, en, ko, pl, pt_BR, ru, zh_CN.\n"),
                    stderr, EXIT_FAILURE);
    }
}

std::optional<std::string> CommandLine::language() const {
    if (!parser_.isSet(language_)) {
        return std::nullopt;
    }
    return parser_.value(language_).toStdString();
}

}  // namespace app
