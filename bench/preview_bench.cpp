// The game preview following Build It in gradient mode: from the click on "Build It" to the
// output box and the open preview painted, against the same click with no preview open; and the
// preview's reading of the output against a copy of the same size.
#include <benchmark/benchmark.h>

#include "editor/ColorControl.h"
#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "mainwindow/GamePreview.h"
#include "markup/DrawnText.h"
#include "toolkit/Button.h"
#include "toolkit/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <cstdint>
#include <string>

namespace {

// Lines of typed text, each ended by Enter (CR LF), cut to the length asked for.
QString inputOf(std::int64_t characters) {
    const QString line = QStringLiteral("Tintwright colours every character of this line.\r\n");
    QString text;
    text.reserve(characters);
    while (text.size() < characters) {
        text += line.left(characters - text.size());
    }
    return text;
}

void click(QWidget* control) {
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

// A shown window with the input set, an orange end colour and gradients switched on; with the
// preview open when asked.
struct PreparedWindow {
    PreparedWindow(const QString& input, bool withPreview) {
        window.show();
        QCoreApplication::processEvents();
        find<tk::TextBox>("Text1")->setText(input);
        auto* end = find<editor::ColorControl>("ColorControl2");
        end->setRGB_red(256);
        end->setRGB_green(128);
        end->setRGB_blue(1);
        click(find<tk::Button>("Command5"));
        if (withPreview) {
            window.findChild<QAction*>(QStringLiteral("GamePreviewAction"))->trigger();
            preview = window.findChild<mainwindow::GamePreview*>(QStringLiteral("GamePreview"));
            QCoreApplication::processEvents();
        }
    }

    template <typename T>
    T* find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    mainwindow::COlorMain window;
    mainwindow::GamePreview* preview = nullptr;
};

void clickToPaint(benchmark::State& state, bool withPreview) {
    PreparedWindow prepared(inputOf(state.range(0)), withPreview);
    tk::Button* buildIt = prepared.find<tk::Button>("Command1");
    tk::TextBox* output = prepared.find<tk::TextBox>("Text2");
    for (auto _ : state) {
        click(buildIt);
        output->repaint();
        if (prepared.preview != nullptr) {
            prepared.preview->repaint();
        }
    }
    state.counters["output_units"] = static_cast<double>(output->text().size());
}

void BM_BuildItClickToPaint(benchmark::State& state) {
    clickToPaint(state, false);
}

void BM_BuildItClickToPaintWithPreview(benchmark::State& state) {
    clickToPaint(state, true);
}

// The gradient output the window writes for the input.
std::u16string outputOf(std::int64_t characters) {
    PreparedWindow prepared(inputOf(characters), false);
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
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BuildItClickToPaintWithPreview)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ReadDrawnText)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOfTheOutput)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    mainwindow::applyAppearance();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
