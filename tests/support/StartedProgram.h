// Starts a program for a test and waits until it runs. Under Wine on a loaded machine a start now
// and then fails at once with the program never run (seen once in the Windows stage, never when
// the test ran alone): such a start is tried again, at most three times, and the last error is
// what the test reports.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace test_support {

inline bool startedProgram(QProcess& process, const QString& program,
                           const QStringList& arguments) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        process.start(program, arguments);
        if (process.waitForStarted(30000)) {
            return true;
        }
    }
    return false;
}

}  // namespace test_support
