// The window's commands on a large input, each from the click to the output landed and painted
// (the long work beside the event loop included): Build It,
// Add To, the HTML build, and the Game Preview's Fit against its Compact. Under the largest
// budget Fit takes, it chooses the compact form for the smaller output and finds none that fits
// the larger one. The output goes back to the same Build It output before each click, outside
// the time; the preview stays open throughout, as Fit needs.
#include <benchmark/benchmark.h>

#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "mainwindow/GamePreview.h"
#include "support/WindowDriving.h"
#include "toolkit/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>

#include <chrono>
#include <memory>

namespace {

using test_support::click;
using test_support::inputOf;
using test_support::PreparedWindow;

enum class Command { BuildIt, AddTo, HtmlBuild, Fit, Compact };

// A prepared window of the input's size, built once, with the preview open; made once for all
// the commands of one size, since setting up tens of MB takes longer than a command.
struct BuiltWindow {
    explicit BuiltWindow(std::int64_t size)
        : characters(size), prepared(inputOf(size)), output(prepared.find<tk::TextBox>("Text2")) {
        click(prepared.find<tk::Button>("Command1"));
        settle();
        built = output->text();
        prepared.window.findChild<QAction*>(QStringLiteral("GamePreviewAction"))->trigger();
        QCoreApplication::processEvents();
        preview = prepared.window.findChild<mainwindow::GamePreview*>();
        preview->findChild<QSpinBox*>(QStringLiteral("FitBytes"))->setValue(1 << 24);
    }

    void perform(Command command) {
        switch (command) {
            case Command::BuildIt:
                click(prepared.find<tk::Button>("Command1"));
                break;
            case Command::AddTo:
                click(prepared.find<tk::Button>("Command2"));
                break;
            case Command::HtmlBuild:
                prepared.window.findChild<QAction*>(QStringLiteral("BuildHtmlAction"))->trigger();
                break;
            case Command::Fit:
                click(preview->findChild<QPushButton*>(QStringLiteral("Fit")));
                break;
            case Command::Compact:
                click(preview->findChild<QPushButton*>(QStringLiteral("Compact")));
                break;
        }
        settle();
        output->repaint();
        QCoreApplication::processEvents();
    }

    // A command on a large text runs beside the event loop: it is done once its result has
    // landed in the output box.
    void settle() {
        while (prepared.window.longWorkRunning()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    std::int64_t characters;
    PreparedWindow prepared;
    tk::TextBox* output;
    QString built;
    mainwindow::GamePreview* preview = nullptr;
};

// The window of the size asked for, made when the size changes; main lets it go before the
// application ends.
std::unique_ptr<BuiltWindow>& shared() {
    static std::unique_ptr<BuiltWindow> window;
    return window;
}

BuiltWindow& windowOf(std::int64_t characters) {
    std::unique_ptr<BuiltWindow>& window = shared();
    if (window == nullptr || window->characters != characters) {
        window.reset();
        window = std::make_unique<BuiltWindow>(characters);
    }
    return *window;
}

void BM_Command(benchmark::State& state, Command command) {
    BuiltWindow& window = windowOf(state.range(0));
    for (auto _ : state) {
        window.output->setText(window.built);
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        window.perform(command);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["output_units"] = static_cast<double>(window.output->text().size());
}

// Input characters: 8.2 MB and 20.6 MB of the input's text. The commands of one size run one
// after another, so that the window is made once for them.
void Inputs(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
}

BENCHMARK_CAPTURE(BM_Command, BuildIt, Command::BuildIt)->Apply(Inputs)->Arg(8'200'000);
BENCHMARK_CAPTURE(BM_Command, Compact, Command::Compact)->Apply(Inputs)->Arg(8'200'000);
BENCHMARK_CAPTURE(BM_Command, Fit, Command::Fit)->Apply(Inputs)->Arg(8'200'000);
BENCHMARK_CAPTURE(BM_Command, HtmlBuild, Command::HtmlBuild)->Apply(Inputs)->Arg(8'200'000);
BENCHMARK_CAPTURE(BM_Command, AddTo, Command::AddTo)->Apply(Inputs)->Arg(8'200'000);
BENCHMARK_CAPTURE(BM_Command, BuildIt, Command::BuildIt)->Apply(Inputs)->Arg(20'600'000);
BENCHMARK_CAPTURE(BM_Command, Compact, Command::Compact)->Apply(Inputs)->Arg(20'600'000);
BENCHMARK_CAPTURE(BM_Command, Fit, Command::Fit)->Apply(Inputs)->Arg(20'600'000);
BENCHMARK_CAPTURE(BM_Command, HtmlBuild, Command::HtmlBuild)->Apply(Inputs)->Arg(20'600'000);
BENCHMARK_CAPTURE(BM_Command, AddTo, Command::AddTo)->Apply(Inputs)->Arg(20'600'000);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication app(argc, argv);
    mainwindow::applyAppearance();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared().reset();
    return 0;
}
