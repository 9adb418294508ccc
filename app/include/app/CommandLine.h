// The window program's command line: --help and --version, which print and end the program, and
// --lang, the language of the window (with no argument the window opens). Help and version are
// answered before any window system is touched, so they work without a display, e.g. in a terminal
// over ssh.
#pragma once

#include <QCommandLineParser>

#include <optional>
#include <string>

namespace app {

class CommandLine {
public:
    CommandLine();

    // Prints the help or the version and ends the program when the arguments ask for either;
    // returns otherwise. Call it before the QApplication exists.
    void answerTextRequests(int& argc, char** argv);

    // Checks what is left once the QApplication has taken its own options (-style, -platform
    // and the like): unknown options and stray arguments end the program with a message.
    void checkRemaining(const QCoreApplication& application);

    // The language --lang names, or nothing without it. A language the program does not speak
    // ends the program with a message in checkRemaining.
    std::optional<std::string> language() const;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption language_;
};

}  // namespace app
