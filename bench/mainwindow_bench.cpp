// Build It in gradient mode through the whole window, from the click on "Build It" to the output
// set and painted, against the bare markup builder and the window's builder method for the same
// input. The gap between them is what the window's reads, the text boxes and the painting cost.
#include <benchmark/benchmark.h>

#include "support/ApplicationMain.h"

#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "markup/Characters.h"
#include "markup/WindowBuilders.h"
#include "support/WindowDriving.h"
#include "toolkit/TextBox.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using benchsupport::click;
using benchsupport::inputOf;
using benchsupport::kEndBlue;
using benchsupport::kEndGreen;
using benchsupport::kEndRed;
using benchsupport::PreparedWindow;

class FixedOwner : public markup::BuilderOwner {
public:
    explicit FixedOwner(std::u16string_view text) : length_(markup::characterCount(text)) {}

    std::u16string gradientCaption() const override { return u"Gradients are ON"; }
    std::int16_t channel(markup::Editor editor, markup::Channel channel) const override {
        if (editor == markup::Editor::Start) {
            return 1;
        }
        return channel == markup::Channel::Red     ? kEndRed
               : channel == markup::Channel::Green ? kEndGreen
                                                   : kEndBlue;
    }
    std::int64_t inputLength() const override { return length_; }

private:
    std::int64_t length_;
};

void BM_BareBuilder(benchmark::State& state) {
    const QString input = inputOf(state.range(0));
    const std::u16string text = input.toStdU16String();
    const FixedOwner owner(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(markup::builtIT(owner, text, 1, 1, 1, 1));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WindowBuilderMethod(benchmark::State& state) {
    const QString input = inputOf(state.range(0));
    PreparedWindow prepared(input);
    for (auto _ : state) {
        benchmark::DoNotOptimize(prepared.window.builtIT(input, 1, 1, 1, 1));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BuildItClickToPaint(benchmark::State& state) {
    PreparedWindow prepared(inputOf(state.range(0)));
    tk::Button* buildIt = prepared.find<tk::Button>("Command1");
    tk::TextBox* output = prepared.find<tk::TextBox>("Text2");
    for (auto _ : state) {
        click(buildIt);
        output->repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["output_units"] = static_cast<double>(output->text().size());
}

// The baseline for the click: a plain QPlainTextEdit of the output box's size, wrapping as it
// does, given the same output as plain text and painted.
void BM_PlainSetAndPaintOfTheOutput(benchmark::State& state) {
    const QString input = inputOf(state.range(0));
    PreparedWindow prepared(input);
    const QString output = prepared.window.builtIT(input, 1, 1, 1, 1);
    QPlainTextEdit plain;
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    plain.resize(prepared.find<tk::TextBox>("Text2")->size());
    plain.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        plain.setPlainText(output);
        plain.repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["output_units"] = static_cast<double>(output.size());
}

void Inputs(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BareBuilder)->Apply(Inputs);
BENCHMARK(BM_WindowBuilderMethod)->Apply(Inputs);
BENCHMARK(BM_BuildItClickToPaint)->Apply(Inputs)->UseRealTime();
BENCHMARK(BM_PlainSetAndPaintOfTheOutput)->Apply(Inputs)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithApplication(argc, argv, mainwindow::applyAppearance);
}
