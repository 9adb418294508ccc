#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace app {

CommandLine::CommandLine() : help_(parser_.addHelpOption()), version_(parser_.addVersionOption()) {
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
        parser_.showVersion();  // ends the program
    }
    if (parser_.isSet(help_)) {
        // The help names the program as it was called, which only an application knows.
        const QCoreApplication core(argc, argv);
        parser_.showHelp(EXIT_SUCCESS);  // ends the program
    }
}

void CommandLine::checkRemaining(const QCoreApplication& application) {
    parser_.process(application);  // ends the program on an unknown option
    const QStringList stray = parser_.positionalArguments();
    if (stray.isEmpty()) {
        return;
    }
    // Worded as Qt words an unknown option.
    std::fprintf(stderr, "%s: Unexpected argument '%s'.\n",
                 QCoreApplication::applicationName().toLocal8Bit().constData(),
                 stray.first().toLocal8Bit().constData());
    std::exit(EXIT_FAILURE);
}

}  // namespace app
