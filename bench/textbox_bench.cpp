// The output box with the markup of a gradient build: setting it and drawing it, and reading it
// back, against a plain QPlainTextEdit given the same text in the same run. The argument is the
// length of the markup in characters (13 per character of the input). Then a letter with a long
// run of combining marks, set and pasted, against the plain edit given the same.
#include "toolkit/TextBox.h"

#include <benchmark/benchmark.h>

#include "support/ApplicationMain.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <memory>

namespace {

constexpr int kCodeLength = 13;  // "|cFF" + six digits + the character + "|r"

// The markup of a gradient build of an input without line breaks, or, with lineLength, of an
// input that has a CR LF after every lineLength characters (each break character gets its own
// colour code, as the builder writes it).
QString gradientMarkup(qsizetype characters, int lineLength = 0) {
    QString markup;
    markup.reserve(characters + kCodeLength);
    const qsizetype inputLength = characters / kCodeLength;
    for (qsizetype i = 0; markup.size() < characters; ++i) {
        const int step = static_cast<int>(i * 255 / std::max<qsizetype>(inputLength, 1));
        const QString colour = QStringLiteral("|cFF%1%2%3")
                                   .arg(step, 2, 16, QChar(u'0'))
                                   .arg(255 - step, 2, 16, QChar(u'0'))
                                   .arg(step / 2, 2, 16, QChar(u'0'))
                                   .toUpper();
        if (lineLength > 0 && i % lineLength == lineLength - 1) {
            markup += colour + u'\r' + QStringLiteral("|r") + colour + u'\n' + QStringLiteral("|r");
        } else {
            markup += colour + QChar(static_cast<char16_t>(u'a' + i % 26)) + QStringLiteral("|r");
        }
    }
    markup.truncate(characters);
    return markup;
}

// A visible box the size of the main window's output box.
template <typename Box>
std::unique_ptr<Box> shownBox(std::unique_ptr<Box> box) {
    box->resize(593, 153);
    box->show();
    QApplication::processEvents();
    return box;
}

std::unique_ptr<tk::TextBox> outputBox() {
    return shownBox(std::make_unique<tk::TextBox>(tk::TextBoxKind::MultiLine));
}

// Wraps as the output box does, so both lay out the same lines.
std::unique_ptr<QPlainTextEdit> plainBox() {
    auto box = std::make_unique<QPlainTextEdit>();
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return shownBox(std::move(box));
}

void paint(QWidget& box) {
    box.repaint();
    QApplication::processEvents();
}

void setCounters(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["chars"] = static_cast<double>(state.range(0));
}

void TextBoxSetAndPaint(benchmark::State& state) {
    const QString markup = gradientMarkup(state.range(0), static_cast<int>(state.range(1)));
    const auto box = outputBox();
    for (auto _ : state) {
        box->setText(markup);
        paint(*box);
    }
    setCounters(state);
}

void TextBoxSetOnly(benchmark::State& state) {
    const QString markup = gradientMarkup(state.range(0), static_cast<int>(state.range(1)));
    const auto box = outputBox();
    for (auto _ : state) {
        box->setText(markup);
    }
    paint(*box);
    setCounters(state);
}

void TextBoxRepaint(benchmark::State& state) {
    const auto box = outputBox();
    box->setText(gradientMarkup(state.range(0), static_cast<int>(state.range(1))));
    paint(*box);
    for (auto _ : state) {
        paint(*box);
    }
    setCounters(state);
}

// Jumps between a third and two thirds of the text, as a drag of the scroll bar's thumb does.
void scrollAndPaint(benchmark::State& state, QPlainTextEdit& box) {
    QScrollBar& bar = *box.verticalScrollBar();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        bar.setValue(down ? bar.maximum() * 2 / 3 : bar.maximum() / 3);
        paint(box);
    }
    setCounters(state);
}

void TextBoxScroll(benchmark::State& state) {
    const auto box = outputBox();
    box->setText(gradientMarkup(state.range(0), static_cast<int>(state.range(1))));
    paint(*box);
    scrollAndPaint(state, *box->findChild<QPlainTextEdit*>());
}

// Page Down through the middle of the text, as the scroll bar's trough or the key does.
void pageAndPaint(benchmark::State& state, QPlainTextEdit& box) {
    QScrollBar& bar = *box.verticalScrollBar();
    bar.setValue(bar.maximum() / 3);
    paint(box);
    for (auto _ : state) {
        bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
        paint(box);
    }
    setCounters(state);
}

void TextBoxPageDown(benchmark::State& state) {
    const auto box = outputBox();
    box->setText(gradientMarkup(state.range(0), static_cast<int>(state.range(1))));
    paint(*box);
    pageAndPaint(state, *box->findChild<QPlainTextEdit*>());
}

void PlainPageDown(benchmark::State& state) {
    const auto box = plainBox();
    box->setPlainText(gradientMarkup(state.range(0), static_cast<int>(state.range(1))));
    paint(*box);
    pageAndPaint(state, *box);
}

void PlainScroll(benchmark::State& state) {
    const auto box = plainBox();
    box->setPlainText(gradientMarkup(state.range(0), static_cast<int>(state.range(1))));
    paint(*box);
    scrollAndPaint(state, *box);
}

void TextBoxReadBack(benchmark::State& state) {
    const auto box = outputBox();
    box->setText(gradientMarkup(state.range(0), static_cast<int>(state.range(1))));
    paint(*box);
    for (auto _ : state) {
        benchmark::DoNotOptimize(box->text());
    }
    setCounters(state);
}

void PlainSetAndPaint(benchmark::State& state) {
    const QString markup = gradientMarkup(state.range(0), static_cast<int>(state.range(1)));
    const auto box = plainBox();
    for (auto _ : state) {
        box->setPlainText(markup);
        paint(*box);
    }
    setCounters(state);
}

void PlainRepaint(benchmark::State& state) {
    const auto box = plainBox();
    box->setPlainText(gradientMarkup(state.range(0), static_cast<int>(state.range(1))));
    paint(*box);
    for (auto _ : state) {
        paint(*box);
    }
    setCounters(state);
}

void PlainReadBack(benchmark::State& state) {
    const auto box = plainBox();
    box->setPlainText(gradientMarkup(state.range(0), static_cast<int>(state.range(1))));
    paint(*box);
    for (auto _ : state) {
        benchmark::DoNotOptimize(box->toPlainText());
    }
    setCounters(state);
}

// One letter followed by the number of combining acutes: a line that can only be cut between
// marks, set and drawn, and pasted over the whole text and drawn.
QString markedLetter(benchmark::State& state) {
    return u'a' + QString(state.range(0), QChar(0x0301));
}

void setMarkCounters(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["marks"] = static_cast<double>(state.range(0));
}

void TextBoxSetAndPaintMarks(benchmark::State& state) {
    const QString text = markedLetter(state);
    const auto box = outputBox();
    for (auto _ : state) {
        box->setText(text);
        paint(*box);
    }
    setMarkCounters(state);
}

void PlainSetAndPaintMarks(benchmark::State& state) {
    const QString text = markedLetter(state);
    const auto box = plainBox();
    for (auto _ : state) {
        box->setPlainText(text);
        paint(*box);
    }
    setMarkCounters(state);
}

void TextBoxPasteAndPaintMarks(benchmark::State& state) {
    const QString text = markedLetter(state);
    const auto box = outputBox();
    for (auto _ : state) {
        box->replaceTextAsEdit(text);
        paint(*box);
    }
    setMarkCounters(state);
}

void PlainPasteAndPaintMarks(benchmark::State& state) {
    const QString text = markedLetter(state);
    const auto box = plainBox();
    for (auto _ : state) {
        box->selectAll();
        box->insertPlainText(text);
        paint(*box);
    }
    setMarkCounters(state);
}

void Marks(benchmark::internal::Benchmark* bench) {
    bench->ArgName("marks")->Arg(70'000)->Arg(140'000)->Arg(280'000);
    bench->Unit(benchmark::kMillisecond);
}

// {characters, input line length (0: one line)}
void Sizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"chars", "line"});
    for (const int64_t characters : {130'000, 1'300'000, 13'000'000}) {
        bench->Args({characters, 0});
    }
    bench->Args({1'300'000, 80});
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(TextBoxSetAndPaint)->Apply(Sizes);
BENCHMARK(PlainSetAndPaint)->Apply(Sizes);
BENCHMARK(TextBoxSetOnly)->Apply(Sizes);
BENCHMARK(TextBoxRepaint)->Apply(Sizes);
BENCHMARK(PlainRepaint)->Apply(Sizes);
BENCHMARK(TextBoxScroll)->Apply(Sizes);
BENCHMARK(PlainScroll)->Apply(Sizes);
BENCHMARK(TextBoxPageDown)->Apply(Sizes);
BENCHMARK(PlainPageDown)->Apply(Sizes);
BENCHMARK(TextBoxReadBack)->Apply(Sizes);
BENCHMARK(PlainReadBack)->Apply(Sizes);
BENCHMARK(TextBoxSetAndPaintMarks)->Apply(Marks);
BENCHMARK(PlainSetAndPaintMarks)->Apply(Marks);
BENCHMARK(TextBoxPasteAndPaintMarks)->Apply(Marks);
BENCHMARK(PlainPasteAndPaintMarks)->Apply(Marks);

}  // namespace

int main(int argc, char** argv) {
    return test_support::runWithApplication(argc, argv);
}
