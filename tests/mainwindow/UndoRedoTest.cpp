/*
 * Runs tables of user actions against the main window and, after each action, compares the output
 * box, the undo slot and the redo slot with the expected texts. Each Sequence is one test with a
 * fresh window, and its steps share that window, so every row depends on the rows before it. The
 * expected texts are short patterns that expand() turns into the real markup and HTML. The input
 * stays "ab" throughout, which is why one constant for each kind of build is enough.
 */
#include "MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

using test_support::WindowUnderTest;

// The input is "ab" with every setting at its start, so each build writes one of these.
const QString kMarkup = QStringLiteral("|c00000000ab|r");
const QString kHtml = QStringLiteral("<font color='#000000'>ab</font>");

enum class Action { BuildIt, AddTo, Undo, Redo, Clear, HtmlBuild, TypeOverOutput };

// One user action and what the output and both slots hold after it. In the texts, M stands for
// the markup, H for the HTML and every other character for itself.
struct Step {
    Action action;
    const char* output;
    const char* undo;
    const char* redo;
    const char* typed = "";  // for TypeOverOutput
};

// The name becomes part of the GoogleTest test name, so it must be unique in the table and hold
// only letters, digits and underscores.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Sequence& param, std::ostream* os) {
    *os << param.name;
}

// With "ab" as input, "preMM" becomes "pre" followed by the markup twice. Typed text is sent to
// the box without this expansion, so it must not contain a capital M or H, or the expected text
// would differ from what was typed.
QString expand(const char* pattern) {
    QString text;
    for (const QChar c : QString::fromUtf8(pattern)) {
        text += c == u'M' ? kMarkup : c == u'H' ? kHtml : QString(c);
    }
    return text;
}

// The switch has no default, so a compiler can warn when a new Action lacks a name. The return
// after it covers values outside the enum.
const char* nameOf(Action action) {
    switch (action) {
        case Action::BuildIt:
            return "Build It";
        case Action::AddTo:
            return "Add To";
        case Action::Undo:
            return "Undo";
        case Action::Redo:
            return "Redo";
        case Action::Clear:
            return "Clear";
        case Action::HtmlBuild:
            return "HTML build";
        case Action::TypeOverOutput:
            return "typing into the output";
    }
    return "";
}

// Undo puts the output in the redo slot and shows the undo slot, which keeps its text; Redo does
// the reverse. With output M, undo "pre" and redo empty, Undo gives "pre", "pre", M. Redo then
// gives M, "pre", M, and a second Redo saves the M on show, so "pre" is gone: M, M, M. Build It
// and Add To save the old output for Undo, while the HTML build, Clear and typing leave both slots
// as they are.
const Sequence kSequences[] = {
    {"UndoBeforeAnyBuildEmptiesTheOutput", {{Action::Undo, "", "", ""}}},
    {"UndoBeforeAnyBuildKeepsTypedOutputForRedo",
     {{Action::TypeOverOutput, "pre", "", "", "pre"},
      {Action::Undo, "", "", "pre"},
      {Action::Redo, "pre", "", "pre"}}},
    {"UndoAndRedoSwapTheTwoTexts",
     {{Action::TypeOverOutput, "pre", "", "", "pre"},
      {Action::BuildIt, "M", "pre", ""},
      {Action::Undo, "pre", "pre", "M"},
      {Action::Redo, "M", "pre", "M"},
      {Action::Undo, "pre", "pre", "M"},
      {Action::Redo, "M", "pre", "M"}}},
    {"SecondUndoLosesTheBuild",
     {{Action::BuildIt, "M", "", ""},
      {Action::Undo, "", "", "M"},
      {Action::Undo, "", "", ""},
      {Action::Redo, "", "", ""}}},
    {"SecondRedoOverwritesUndo",
     {{Action::TypeOverOutput, "pre", "", "", "pre"},
      {Action::BuildIt, "M", "pre", ""},
      {Action::Undo, "pre", "pre", "M"},
      {Action::Redo, "M", "pre", "M"},
      {Action::Redo, "M", "M", "M"},
      {Action::Undo, "M", "M", "M"}}},
    {"ClearThenUndoThenRedo",
     {{Action::TypeOverOutput, "pre", "", "", "pre"},
      {Action::BuildIt, "M", "pre", ""},
      {Action::Clear, "", "pre", ""},
      {Action::Undo, "pre", "pre", ""},
      {Action::Redo, "", "pre", ""}}},
    {"HtmlBuildSavesNothingForUndo",
     {{Action::TypeOverOutput, "pre", "", "", "pre"},
      {Action::BuildIt, "M", "pre", ""},
      {Action::HtmlBuild, "H", "pre", ""},
      {Action::Undo, "pre", "pre", "H"}}},
    {"HtmlBuildLeavesRedoAlone",
     {{Action::BuildIt, "M", "", ""},
      {Action::Undo, "", "", "M"},
      {Action::HtmlBuild, "H", "", "M"}}},
    {"AddToOnEmptyOutputThenAgain", {{Action::AddTo, "M", "", ""}, {Action::AddTo, "MM", "M", ""}}},
    {"AddToAfterTypedOutput",
     {{Action::TypeOverOutput, "pre", "", "", "pre"},
      {Action::AddTo, "preM", "pre", ""},
      {Action::AddTo, "preMM", "preM", ""},
      {Action::Undo, "preM", "preM", "preMM"}}},
    {"EditedOutputIsSavedByBuildIt",
     {{Action::BuildIt, "M", "", ""},
      {Action::TypeOverOutput, "mine", "", "", "mine"},
      {Action::BuildIt, "M", "mine", ""},
      {Action::Undo, "mine", "mine", "M"}}},
    {"ClearKeepsBothSlots",
     {{Action::BuildIt, "M", "", ""},
      {Action::Undo, "", "", "M"},
      {Action::Redo, "M", "", "M"},
      {Action::Clear, "", "", "M"}}},
};

class UndoRedoTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(UndoRedoTest, OutputAndSlotsFollowEachCommand) {
    WindowUnderTest w;
    // Typed before the first step, as every build in the table takes its text from here.
    WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
    int number = 0;
    for (const Step& step : GetParam().steps) {
        ++number;
        switch (step.action) {
            case Action::BuildIt:
                w.click(w.Command1);
                break;
            case Action::AddTo:
                w.click(w.Command2);
                break;
            case Action::Undo:
                w.click(w.Command3);
                break;
            case Action::Redo:
                w.click(w.Command4);
                break;
            case Action::Clear:
                w.click(w.Command8);
                break;
            case Action::HtmlBuild:
                w.click(w.Label4);
                break;
            case Action::TypeOverOutput:
                // Replaces the whole output instead of adding to it: after a build, typing "mine"
                // leaves just "mine".
                WindowUnderTest::typeOver(w.Text2, QString::fromUtf8(step.typed));
                break;
        }
        // Steps are counted from 1. The checks below do not stop the test, so after one wrong step
        // the later ones may fail as a result; read the first failure first.
        const std::string where = "step " + std::to_string(number) + ", " + nameOf(step.action);
        EXPECT_EQ(w.Text2->text(), expand(step.output)) << where;
        EXPECT_EQ(w.window->undoSlot(), expand(step.undo)) << where;
        EXPECT_EQ(w.window->redoSlot(), expand(step.redo)) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, UndoRedoTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
