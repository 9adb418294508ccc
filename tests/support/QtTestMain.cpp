// Test entry for widget tests: a real QApplication on the offscreen platform unless the
// environment names another one, so the same binaries also run under a real X server.
// Wine hands a Windows program none of the QT_ variables of the Unix environment, so a test can
// also name them as arguments, --environment=NAME=VALUE, set before the application starts.
#include <gtest/gtest.h>

#include "translations/Translations.h"

#include <QApplication>

#include <cstring>

namespace {

constexpr const char* kEnvironment = "--environment=";

// Sets the variables that the arguments name and takes those arguments out.
void takeEnvironmentArguments(int& argc, char** argv) {
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const char* argument = argv[i];
        const char* setting = std::strncmp(argument, kEnvironment, std::strlen(kEnvironment)) == 0
                                  ? argument + std::strlen(kEnvironment)
                                  : nullptr;
        const char* equals = setting != nullptr ? std::strchr(setting, '=') : nullptr;
        if (equals == nullptr) {
            argv[kept++] = argv[i];
            continue;
        }
        qputenv(QByteArray(setting, static_cast<int>(equals - setting)).constData(),
                QByteArray(equals + 1));
    }
    argc = kept;
    argv[argc] = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    takeEnvironmentArguments(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tintwright"));
    // The widget tests run once more in each language the window speaks.
    if (qEnvironmentVariableIsSet("TINTWRIGHT_LANG") &&
        !translations::useLanguage(qEnvironmentVariable("TINTWRIGHT_LANG"))) {
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
