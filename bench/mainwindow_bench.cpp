// Build It in gradient mode through the whole window, from the click on "Build It" to the output
// set and painted, against the bare markup builder and the window's builder method for the same
// input. The gap between them is what the window's reads, the text boxes and the painting cost.
// Then the ordinary edits on a 1 MB input with its 13 MB output, each from the key or the click
// to the box painted, against the same edit in plain QPlainTextEdits holding the same texts, the
// two made in turn within one run.
#include <benchmark/benchmark.h>

#include "support/ApplicationMain.h"

#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "mainwindow/core/WindowBuilders.h"
#include "markup/Characters.h"
#include "support/WindowDriving.h"
#include "toolkit/TextBox.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using test_support::click;
using test_support::inputOf;
using test_support::kEndBlue;
using test_support::kEndGreen;
using test_support::kEndRed;
using test_support::PreparedWindow;

class FixedOwner : public mainwindow::core::BuilderOwner {
public:
    explicit FixedOwner(std::u16string_view text) : length_(markup::characterCount(text)) {}

    std::u16string gradientCaption() const override { return u"Gradients are ON"; }
    std::int16_t channel(mainwindow::core::Editor editor,
                         mainwindow::core::Channel channel) const override {
        if (editor == mainwindow::core::Editor::Start) {
            return 1;
        }
        return channel == mainwindow::core::Channel::Red     ? kEndRed
               : channel == mainwindow::core::Channel::Green ? kEndGreen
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
        benchmark::DoNotOptimize(mainwindow::core::builtIT(owner, text, 1, 1, 1, 1));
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

// The ordinary edits. Keys go to the box named, with the caret in the middle of its text; the
// commands are the window's buttons. A key may come first after the box's text was set, as the
// first key after Build It, Undo or Redo does.
enum class Edit { TypedCharacter, Backspace, Left, ControlZ, Undo, Redo, AddTo };

struct EditCase {
    const char* name;
    Edit edit;
    const char* box;  // where the keys go: "Text1" (the input) or "Text2" (the output)
    bool firstAfterSet = false;
};

constexpr std::int64_t kEditInput = 1'000'000;

// The window after two Build Its and an Undo, so that Undo and Redo each bring back a whole
// output.
struct EditedWindow {
    EditedWindow() : prepared(inputOf(kEditInput)) {
        click(prepared.find<tk::Button>("Command1"));
        click(prepared.find<tk::Button>("Command1"));
        click(prepared.find<tk::Button>("Command3"));
        output = prepared.find<tk::TextBox>("Text2")->text();
    }

    PreparedWindow prepared;
    QString output;
};

void paint(QWidget* box) {
    box->repaint();
    QCoreApplication::processEvents();
}

QString typedBy(Qt::Key key) {
    return key == Qt::Key_X ? QStringLiteral("x") : QString();
}

// The edits as the window makes them.
class WindowSide {
public:
    WindowSide(EditedWindow& edited, const char* boxName)
        : edited_(edited),
          box_(edited.prepared.find<tk::TextBox>(boxName)),
          output_(edited.prepared.find<tk::TextBox>("Text2")),
          text_(box_->text()) {}

    qsizetype boxUnits() const { return text_.size(); }
    // A click puts the caret there without asking the box for its text, so a first key after
    // the text was set finds everything the set left still to do.
    void caretToMiddle() {
        auto* editor = qobject_cast<QPlainTextEdit*>(box_->focusProxy());
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(editor->document()->characterCount() / 2);
        editor->setTextCursor(cursor);
    }
    void setTextAgain() { box_->setText(text_); }
    // The keyboard gives the key to the box's focus proxy, which has the focus for it.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        test_support::keyClick(box_->focusProxy(), key, modifiers, typedBy(key));
        paint(box_);
    }
    void undo() { command("Command3"); }
    void redo() { command("Command4"); }
    void addTo() { command("Command2"); }
    void setOutputAgain() { output_->setText(edited_.output); }

private:
    void command(const char* button) {
        click(edited_.prepared.find<tk::Button>(button));
        paint(output_);
    }

    EditedWindow& edited_;
    tk::TextBox* box_;
    tk::TextBox* output_;
    QString text_;
};

// The same edits in two plain edits the size of the window's boxes, holding its input and
// output; the commands read and set their texts as the window's do, with the undo and redo
// slots as strings beside them and the window's own builder.
class PlainSide {
public:
    PlainSide(EditedWindow& edited, const char* boxName)
        : edited_(edited),
          frame_(std::make_unique<QWidget>()),
          input_(plainLike("Text1")),
          output_(plainLike("Text2")),
          box_(std::string_view(boxName) == "Text1" ? input_.get() : output_.get()),
          undoSlot_(edited.output),
          redoSlot_(edited.output) {
        text_ = edited.prepared.find<tk::TextBox>(boxName)->text();
        input_->setPlainText(edited.prepared.find<tk::TextBox>("Text1")->text());
        output_->setPlainText(edited.output);
        frame_->resize(edited.prepared.window.size());
        frame_->show();
        QCoreApplication::processEvents();
    }

    qsizetype boxUnits() const { return text_.size(); }
    void caretToMiddle() {
        QTextCursor cursor = box_->textCursor();
        cursor.setPosition(box_->document()->characterCount() / 2);
        box_->setTextCursor(cursor);
    }
    void setTextAgain() { box_->setPlainText(text_); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        test_support::keyClick(box_, key, modifiers, typedBy(key));
        paint(box_);
    }
    void undo() {
        redoSlot_ = output_->toPlainText();
        output_->setPlainText(undoSlot_);
        paint(output_.get());
    }
    void redo() {
        undoSlot_ = output_->toPlainText();
        output_->setPlainText(redoSlot_);
        paint(output_.get());
    }
    void addTo() {
        undoSlot_ = output_->toPlainText();
        const QString input = input_->toPlainText();
        const QString old = output_->toPlainText();
        output_->setPlainText(old + edited_.prepared.window.builtIT(input, 1, 1, 1, 1));
        paint(output_.get());
    }
    void setOutputAgain() { output_->setPlainText(edited_.output); }

private:
    // Each in a window the size of the main window, where the box stands in it, in the box's
    // font, so that both sides lay out and paint the same text in a box within a window.
    std::unique_ptr<QPlainTextEdit> plainLike(const char* boxName) {
        auto plain = std::make_unique<QPlainTextEdit>(frame_.get());
        plain->setFont(edited_.prepared.find<tk::TextBox>(boxName)->focusProxy()->font());
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        plain->setGeometry(edited_.prepared.find<tk::TextBox>(boxName)->geometry());
        return plain;
    }

    EditedWindow& edited_;
    std::unique_ptr<QWidget> frame_;
    std::unique_ptr<QPlainTextEdit> input_;
    std::unique_ptr<QPlainTextEdit> output_;
    QPlainTextEdit* box_;
    QString text_;
    QString undoSlot_;
    QString redoSlot_;
};

// The edit of the case, on either side.
template <typename Side>
void perform(Side& side, Edit edit) {
    switch (edit) {
        case Edit::TypedCharacter:
            side.key(Qt::Key_X);
            break;
        case Edit::Backspace:
            side.key(Qt::Key_Backspace);
            break;
        case Edit::Left:
            side.key(Qt::Key_Left);
            break;
        case Edit::ControlZ:
            side.key(Qt::Key_Z, Qt::ControlModifier);
            break;
        case Edit::Undo:
            side.undo();
            break;
        case Edit::Redo:
            side.redo();
            break;
        case Edit::AddTo:
            side.addTo();
            break;
    }
}

// One edit of the case, with what brings the state back before it outside the time; its seconds.
template <typename Side>
double timedEdit(Side& side, const EditCase& edit) {
    if (edit.firstAfterSet) {
        side.setTextAgain();
        side.caretToMiddle();
    }
    if (edit.edit == Edit::ControlZ) {
        side.key(Qt::Key_X);
    } else if (edit.edit == Edit::AddTo) {
        side.setOutputAgain();
    }
    const auto start = std::chrono::steady_clock::now();
    perform(side, edit.edit);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration makes the edit in the window and in the plain boxes, one right after the other
// and the first of them in turn, so that whatever else the machine does falls on both alike. The
// time is the window's; the counters are the plain boxes' time and the ratio of the two sums.
void BM_Edit(benchmark::State& state, EditCase edit) {
    EditedWindow edited;
    WindowSide window(edited, edit.box);
    PlainSide plain(edited, edit.box);
    window.caretToMiddle();
    window.key(Qt::Key_Left);
    plain.caretToMiddle();
    plain.key(Qt::Key_Left);
    double windowSeconds = 0;
    double plainSeconds = 0;
    bool windowFirst = true;
    for (auto _ : state) {
        double windowTime = 0;
        double plainTime = 0;
        if (windowFirst) {
            windowTime = timedEdit(window, edit);
            plainTime = timedEdit(plain, edit);
        } else {
            plainTime = timedEdit(plain, edit);
            windowTime = timedEdit(window, edit);
        }
        windowFirst = !windowFirst;
        state.SetIterationTime(windowTime);
        windowSeconds += windowTime;
        plainSeconds += plainTime;
    }
    state.counters["plain_ms"] =
        benchmark::Counter(plainSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = plainSeconds > 0 ? windowSeconds / plainSeconds : 0;
    state.counters["box_units"] = static_cast<double>(window.boxUnits());
}

const EditCase kEdits[] = {
    {"TypedCharacter/input", Edit::TypedCharacter, "Text1"},
    {"Backspace/input", Edit::Backspace, "Text1"},
    {"Left/input", Edit::Left, "Text1"},
    {"ControlZ/input", Edit::ControlZ, "Text1"},
    {"TypedCharacter/output", Edit::TypedCharacter, "Text2"},
    {"Backspace/output", Edit::Backspace, "Text2"},
    {"Left/output", Edit::Left, "Text2"},
    {"ControlZ/output", Edit::ControlZ, "Text2"},
    {"TypedCharacterFirstAfterSet/input", Edit::TypedCharacter, "Text1", true},
    {"TypedCharacterFirstAfterSet/output", Edit::TypedCharacter, "Text2", true},
    {"BackspaceFirstAfterSet/output", Edit::Backspace, "Text2", true},
    {"LeftFirstAfterSet/output", Edit::Left, "Text2", true},
    {"ControlZFirstAfterSet/output", Edit::ControlZ, "Text2", true},
    {"Undo", Edit::Undo, "Text2"},
    {"Redo", Edit::Redo, "Text2"},
    {"AddTo", Edit::AddTo, "Text2"},
};

constexpr benchmark::IterationCount kSetAgainIterations = 20;

void registerEdits() {
    for (const EditCase& edit : kEdits) {
        benchmark::internal::Benchmark* bench = benchmark::RegisterBenchmark(
            (std::string("BM_Edit/") + edit.name).c_str(), BM_Edit, edit);
        bench->Unit(benchmark::kMillisecond)->UseManualTime();
        // Each of these sets a 13 MB text again outside the time, for every key timed; left to
        // choose, the library would time keys until the sets had taken minutes.
        if (edit.firstAfterSet) {
            bench->Iterations(kSetAgainIterations);
        }
    }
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
    return test_support::runWithApplication(argc, argv, [] {
        mainwindow::applyAppearance();
        registerEdits();
    });
}
