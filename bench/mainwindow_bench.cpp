// Build It in gradient mode through the whole window, from the click on "Build It" to the output
// set and painted, against the bare markup builder and the window's builder method for the same
// input. The gap between them is what the window's reads, the text boxes and the painting cost.
#include <benchmark/benchmark.h>

#include "editor/ColorControl.h"
#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "markup/BuilderOwner.h"
#include "markup/Characters.h"
#include "markup/GameMarkup.h"
#include "toolkit/Button.h"
#include "toolkit/TextBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <cstdint>
#include <string>
#include <string_view>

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

// A left-button press and release in the middle of the control, as the mouse delivers them.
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

// The end colour both the window's editor and the bare owner hold: orange, from black.
constexpr std::int16_t kEndRed = 256;
constexpr std::int16_t kEndGreen = 128;
constexpr std::int16_t kEndBlue = 1;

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

// A shown window with the input typed, the end colour set and gradients switched on.
struct PreparedWindow {
    explicit PreparedWindow(const QString& input) {
        window.show();
        QCoreApplication::processEvents();
        find<tk::TextBox>("Text1")->setText(input);
        auto* end = find<editor::ColorControl>("ColorControl2");
        end->setRGB_red(kEndRed);
        end->setRGB_green(kEndGreen);
        end->setRGB_blue(kEndBlue);
        click(find<tk::Button>("Command5"));
    }

    template <typename T>
    T* find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    mainwindow::COlorMain window;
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
