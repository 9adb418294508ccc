// The Gradient Designer beside the window's own commands: its Build from the click to the output
// painted, against Build It's click for the same gradient (two stops, the editors' colours); and a
// key typed into the input box while the designer is open, which redraws the designer's line,
// and after it was opened once and closed, against the same key in a window whose designer was
// never opened.
#include <benchmark/benchmark.h>

#include "support/ApplicationMain.h"

#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "mainwindow/GradientDesigner.h"
#include "support/WindowDriving.h"
#include "toolkit/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

using test_support::click;
using test_support::inputOf;
using test_support::PreparedWindow;

mainwindow::GradientDesigner* openDesigner(PreparedWindow& prepared) {
    prepared.window.findChild<QAction*>(QStringLiteral("GradientDesignerAction"))->trigger();
    QCoreApplication::processEvents();
    return prepared.window.findChild<mainwindow::GradientDesigner*>(
        QStringLiteral("GradientDesigner"));
}

void clickToPaint(benchmark::State& state, bool designerBuild) {
    PreparedWindow prepared(inputOf(state.range(0)));
    mainwindow::GradientDesigner* designer = openDesigner(prepared);
    QWidget* command =
        designerBuild
            ? static_cast<QWidget*>(designer->findChild<QPushButton*>(QStringLiteral("Build")))
            : prepared.find<tk::Button>("Command1");
    tk::TextBox* output = prepared.find<tk::TextBox>("Text2");
    for (auto _ : state) {
        click(command);
        output->repaint();
    }
    state.counters["output_units"] = static_cast<double>(output->text().size());
}

void BM_BuildItClickToPaint(benchmark::State& state) {
    clickToPaint(state, false);
}

void BM_DesignerBuildClickToPaint(benchmark::State& state) {
    clickToPaint(state, true);
}

enum class Designer { NeverOpened, Open, OpenedAndClosed };

void keyInInput(benchmark::State& state, Designer shown) {
    PreparedWindow prepared(inputOf(state.range(0)));
    mainwindow::GradientDesigner* designer =
        shown == Designer::NeverOpened ? nullptr : openDesigner(prepared);
    if (shown == Designer::OpenedAndClosed) {
        designer->close();
        QCoreApplication::processEvents();
    }
    tk::TextBox* input = prepared.find<tk::TextBox>("Text1");
    input->setFocus(Qt::OtherFocusReason);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(input, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(input, &release);
        // What the key made out of date is painted, in the input box and in the designer.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(designer);
    }
}

void BM_KeyInInput(benchmark::State& state) {
    keyInInput(state, Designer::NeverOpened);
}

void BM_KeyInInputWithDesigner(benchmark::State& state) {
    keyInInput(state, Designer::Open);
}

void BM_KeyInInputDesignerClosed(benchmark::State& state) {
    keyInInput(state, Designer::OpenedAndClosed);
}

BENCHMARK(BM_BuildItClickToPaint)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DesignerBuildClickToPaint)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_KeyInInput)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyInInputWithDesigner)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyInInput)->Arg(500000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyInInputWithDesigner)->Arg(500000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyInInputDesignerClosed)->Arg(500000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyInInput)->Arg(5000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyInInputDesignerClosed)->Arg(5000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return test_support::runWithApplication(argc, argv, mainwindow::applyAppearance);
}
