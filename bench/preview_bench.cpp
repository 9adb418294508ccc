// The game preview following Build It in gradient mode: from the click on "Build It" to what the
// event loop paints after it (the output box, the open preview's canvas and any of its captions
// whose text changed), against the same click with no preview open, both again with an input that
// changes between clicks; and the preview's reading of the output against a copy of the same size.
#include <benchmark/benchmark.h>

#include "support/ApplicationMain.h"

#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "mainwindow/GamePreview.h"
#include "markup/Reader.h"
#include "support/WindowDriving.h"
#include "toolkit/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <cstdint>
#include <string>

namespace {

using test_support::click;
using test_support::inputOf;
using test_support::PreparedWindow;

// Opens the preview of the prepared window as the user opens it, and lets it paint.
void openPreview(PreparedWindow& prepared) {
    prepared.window.findChild<QAction*>(QStringLiteral("GamePreviewAction"))->trigger();
    QCoreApplication::processEvents();
}

// Delivers what the event loop would after a click: the pending layouts and the paints of exactly
// the widgets that were updated, in every window that has any.
void paintPending() {
    QCoreApplication::processEvents();
}

void clickToPaint(benchmark::State& state, bool withPreview) {
    PreparedWindow prepared(inputOf(state.range(0)));
    if (withPreview) {
        openPreview(prepared);
    }
    tk::Button* buildIt = prepared.find<tk::Button>("Command1");
    tk::TextBox* output = prepared.find<tk::TextBox>("Text2");
    paintPending();
    for (auto _ : state) {
        click(buildIt);
        paintPending();
    }
    state.counters["output_units"] = static_cast<double>(output->text().size());
}

void BM_BuildItClickToPaint(benchmark::State& state) {
    clickToPaint(state, false);
}

void BM_BuildItClickToPaintWithPreview(benchmark::State& state) {
    clickToPaint(state, true);
}

// The same click after the input changed, so that every build draws other text: between clicks,
// outside the timing, the input switches between two texts of one length and one shape of lines.
void newInputClickToPaint(benchmark::State& state, bool withPreview) {
    const QString input = inputOf(state.range(0));
    QString other = input;
    other.replace(QLatin1Char('e'), QLatin1Char('a'));
    PreparedWindow prepared(input);
    if (withPreview) {
        openPreview(prepared);
    }
    tk::TextBox* typed = prepared.find<tk::TextBox>("Text1");
    tk::Button* buildIt = prepared.find<tk::Button>("Command1");
    bool switched = false;
    for (auto _ : state) {
        state.PauseTiming();
        switched = !switched;
        typed->setText(switched ? other : input);
        paintPending();
        state.ResumeTiming();
        click(buildIt);
        paintPending();
    }
}

void BM_BuildItNewInputClickToPaint(benchmark::State& state) {
    newInputClickToPaint(state, false);
}

void BM_BuildItNewInputClickToPaintWithPreview(benchmark::State& state) {
    newInputClickToPaint(state, true);
}

// A character typed in the middle of the output box, from the key to what the event loop paints
// after it, with and without the preview open: the preview follows every edit of the output.
void typedToPaint(benchmark::State& state, bool withPreview) {
    PreparedWindow prepared(inputOf(state.range(0)));
    click(prepared.find<tk::Button>("Command1"));
    if (withPreview) {
        openPreview(prepared);
    }
    tk::TextBox* output = prepared.find<tk::TextBox>("Text2");
    auto* editor = qobject_cast<QPlainTextEdit*>(output->focusProxy());
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(editor->document()->characterCount() / 2);
    editor->setTextCursor(cursor);
    paintPending();
    for (auto _ : state) {
        test_support::keyClick(editor, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        paintPending();
    }
    state.counters["output_units"] = static_cast<double>(output->text().size());
}

void BM_TypedInTheOutputToPaint(benchmark::State& state) {
    typedToPaint(state, false);
}

void BM_TypedInTheOutputToPaintWithPreview(benchmark::State& state) {
    typedToPaint(state, true);
}

// The gradient output the window writes for the input.
std::u16string outputOf(std::int64_t characters) {
    PreparedWindow prepared(inputOf(characters));
    click(prepared.find<tk::Button>("Command1"));
    return prepared.find<tk::TextBox>("Text2")->text().toStdU16String();
}

void BM_ReadDrawnText(benchmark::State& state) {
    const std::u16string output = outputOf(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(markup::readDrawnText(
            output,
            {mainwindow::GamePreview::kShownCharacters, mainwindow::GamePreview::kShownLines}));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(output.size()));
}

void BM_CopyOfTheOutput(benchmark::State& state) {
    const std::u16string output = outputOf(state.range(0));
    for (auto _ : state) {
        std::u16string copy(output);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(output.size()));
}

BENCHMARK(BM_BuildItClickToPaint)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BuildItClickToPaintWithPreview)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BuildItNewInputClickToPaint)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BuildItNewInputClickToPaintWithPreview)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TypedInTheOutputToPaint)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TypedInTheOutputToPaintWithPreview)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ReadDrawnText)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOfTheOutput)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return test_support::runWithApplication(argc, argv, mainwindow::applyAppearance);
}
