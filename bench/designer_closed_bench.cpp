// A key typed into the input box after the Gradient Designer was opened once and closed, against
// the same key in a window whose designer was never opened, from the key to what it made out of
// date painted. A closed designer has nothing to show, so the two should cost the same.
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

namespace {

using test_support::inputOf;
using test_support::PreparedWindow;

void keyInInput(benchmark::State& state, bool designerOpenedOnce) {
    PreparedWindow prepared(inputOf(state.range(0)));
    if (designerOpenedOnce) {
        prepared.window.findChild<QAction*>(QStringLiteral("GradientDesignerAction"))->trigger();
        QCoreApplication::processEvents();
        prepared.window
            .findChild<mainwindow::GradientDesigner*>(QStringLiteral("GradientDesigner"))
            ->close();
        QCoreApplication::processEvents();
    }
    tk::TextBox* input = prepared.find<tk::TextBox>("Text1");
    input->setFocus(Qt::OtherFocusReason);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(input, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(input, &release);
        QCoreApplication::processEvents();
    }
}

void BM_KeyInInputDesignerNeverOpened(benchmark::State& state) {
    keyInInput(state, false);
}

void BM_KeyInInputAfterDesignerClosed(benchmark::State& state) {
    keyInInput(state, true);
}

// Input characters: about 0.5 MB and 5 MB of the input's text.
void Inputs(benchmark::internal::Benchmark* bench) {
    bench->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_KeyInInputDesignerNeverOpened)->Apply(Inputs);
BENCHMARK(BM_KeyInInputAfterDesignerClosed)->Apply(Inputs);

}  // namespace

int main(int argc, char** argv) {
    return test_support::runWithApplication(argc, argv, mainwindow::applyAppearance);
}
