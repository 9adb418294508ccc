// The main of the benchmark programs that drive widgets: a QApplication on the offscreen platform
// unless QT_QPA_PLATFORM names another, set up as the program asks, then Google Benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace test_support {

inline int runWithApplication(int argc, char** argv, void (*setUp)() = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (setUp != nullptr) {
        setUp();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace test_support
