// What a window built around a text box relies on: Change after every change of the text and
// never otherwise, a whole-text replacement that the box's own undo takes back, and actions of
// the window's own in the box's context menu.
#include "TextBoxFixture.h"
#include "support/ContextMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using test_support::spelled;
using test_support::TextBoxTest;

// Declared ahead because the two types need each other: a row's act takes the fixture, and the
// fixture takes the row as its parameter.
class TextBoxChange;

struct ChangeCase {
    const char* name;
    std::function<void(TextBoxChange&)> act;
    const char* expected;  // the text afterwards
    int changes;
};

// gtest prints a parameter through this; otherwise it would dump the bytes of the struct.
void PrintTo(const ChangeCase& change, std::ostream* out) {
    *out << change.name;
}

// Adds the rows to the fixture that the plain TEST_F cases share. The using lines make its members
// public, since the lambdas in kChanges are not members and could not reach protected ones.
class TextBoxChange : public TextBoxTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    using TextBoxTest::box;
    using TextBoxTest::caretAt;
    using TextBoxTest::paste;
    using TextBoxTest::press;
    using TextBoxTest::redo;
    using TextBoxTest::select;
    using TextBoxTest::type;
    using TextBoxTest::undo;
};

// Every row starts from "ab\rcd" set by the program, with the caret after "ab".
TEST_P(TextBoxChange, IsRaisedOncePerChangeOfTheText) {
    const ChangeCase& c = GetParam();
    box->setText(QStringLiteral("ab\rcd"));
    caretAt(2);
    // The spy starts after the setup, so the Change raised by setText above is not counted.
    QSignalSpy spy(box, &tk::TextBox::Change);
    c.act(*this);
    EXPECT_EQ(spelled(box->text()), c.expected);
    EXPECT_EQ(spy.count(), c.changes);
}

const ChangeCase kChanges[] = {
    {"SetByTheProgram", [](TextBoxChange& t) { t.box->setText(QStringLiteral("x\ny")); }, "x\\ny",
     1},
    {"SetToEmpty", [](TextBoxChange& t) { t.box->setText(QString()); }, "", 1},
    {"TypedCharacter", [](TextBoxChange& t) { t.type(QStringLiteral("z")); }, "abz\\rcd", 1},
    {"TwoTypedCharacters", [](TextBoxChange& t) { t.type(QStringLiteral("zy")); }, "abzy\\rcd", 2},
    {"Enter", [](TextBoxChange& t) { t.press(Qt::Key_Return); }, "ab\\r\\n\\rcd", 1},
    {"BackspaceAcrossABreak",
     [](TextBoxChange& t) {
         // Position 3 is just after the \r, so Backspace removes the break and not a letter.
         t.caretAt(3);
         t.press(Qt::Key_Backspace);
     },
     "abcd", 1},
    {"Pasted", [](TextBoxChange& t) { t.paste(QStringLiteral("1\r2")); }, "ab1\\r2\\rcd", 1},
    {"Cut",
     [](TextBoxChange& t) {
         // The second argument is a length: three characters from 1 are "b\rc", which leaves "ad".
         t.select(1, 3);
         t.press(Qt::Key_X, Qt::ControlModifier);
     },
     "ad", 1},
    {"TypedThenUndone",
     [](TextBoxChange& t) {
         t.type(QStringLiteral("z"));
         // Undo changes the text too, so it raises Change again although the text ends as it
         // began.
         t.undo();
     },
     "ab\\rcd", 2},
    {"TypedUndoneRedone",
     [](TextBoxChange& t) {
         t.type(QStringLiteral("z"));
         t.undo();
         t.redo();
     },
     "abz\\rcd", 3},
    {"ReplacedAsAnEdit",
     [](TextBoxChange& t) { t.box->replaceTextAsEdit(QStringLiteral("new\r\ntext")); },
     "new\\r\\ntext", 1},
    {"CaretAndSelectionMovesOnly",
     [](TextBoxChange& t) {
         // Right steps over the \r to 3 and Shift+End selects "cd"; copying reads the selection
         // but leaves the text alone, so the count stays 0.
         t.press(Qt::Key_Right);
         t.press(Qt::Key_End, Qt::ShiftModifier);
         t.select(0, 2);
         t.press(Qt::Key_C, Qt::ControlModifier);
     },
     "ab\\rcd", 0},
    {"UndoWithNothingToUndo", [](TextBoxChange& t) { t.undo(); }, "ab\\rcd", 0},
};

INSTANTIATE_TEST_SUITE_P(Edits, TextBoxChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Change comes once Qt has laid the edit out, so a handler may put the caret anywhere, here with
// the caret's lines scrolled out of view; Qt would otherwise read the old layout of the edited
// line.
TEST_F(TextBoxTest, ChangeComesWhenTheEditIsLaidOut) {
    QString lines;
    for (int i = 0; i < 200; ++i) {
        lines += QStringLiteral("aaaa\n");
    }
    box->setText(lines);
    // Lines are five characters long with their break, so 8 is after the third letter of the
    // second line.
    caretAt(8);
    wheel(-30);
    std::vector<int> seen;
    QObject::connect(box, &tk::TextBox::Change, box, [&] {
        seen.push_back(box->selStart());
        // Putting the caret back where it was reported makes the box work out its place during the
        // signal. This cannot loop, as a caret move raises no Change.
        box->setSelStart(seen.back());
    });
    // The first three steps delete letters and go to 7, 6 and 5; the fourth deletes the \n at
    // index 4 and joins the two lines. The typed z then gives 5, the four pasted characters 9,
    // undo 5 and redo 9.
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Backspace);
    }
    type(QStringLiteral("z"));
    paste(QStringLiteral("1\r2\n"));
    undo();
    redo();
    EXPECT_EQ(spelled(box->text().left(12)), "aaaaz1\\r2\\na\\na");
    EXPECT_EQ(seen, (std::vector<int>{7, 6, 5, 4, 5, 9, 5, 9}));
}

TEST_F(TextBoxTest, ReplacingAsAnEditIsOneStepOfTheBoxUndo) {
    box->setText(QStringLiteral("a\rb\nc"));
    caretAt(5);
    type(QStringLiteral("d"));
    box->replaceTextAsEdit(QStringLiteral("x\r\n\u2029y"));
    EXPECT_EQ(spelled(box->text()), "x\\r\\n\\u2029y");
    // The caret was at 6 after the typed d; it now stands at the end of the new text, whose five
    // characters count \r and \n separately.
    EXPECT_EQ(box->selStart(), 5);
    EXPECT_EQ(box->selLength(), 0);

    QSignalSpy spy(box, &tk::TextBox::Change);
    // Only the replacement is taken back here, with a single Change; the typed d is a step of its
    // own and goes with the next undo.
    undo();
    EXPECT_EQ(spelled(box->text()), "a\\rb\\ncd");
    EXPECT_EQ(spy.count(), 1);
    undo();
    EXPECT_EQ(spelled(box->text()), "a\\rb\\nc");
    redo();
    redo();
    EXPECT_EQ(spelled(box->text()), "x\\r\\n\\u2029y");
}

TEST_F(TextBoxTest, ReplacingAsAnEditKeepsAVeryLongLineExact) {
    box->setText(QStringLiteral("old"));
    QString longLine;
    for (int i = 0; i < 3000; ++i) {
        // Each round adds 13 characters and no break, so the line is 39000 long. The two hex
        // digits differ from round to round, which makes a lost or misplaced stretch show up in
        // the comparison.
        longLine += QStringLiteral("|cFF0A0B%1x|r").arg(i % 256, 2, 16, QChar(u'0'));
    }
    box->replaceTextAsEdit(longLine);
    EXPECT_EQ(box->text(), longLine);
    undo();
    EXPECT_EQ(box->text(), QStringLiteral("old"));
    redo();
    EXPECT_EQ(box->text(), longLine);
}

using test_support::openContextMenu;

TEST_F(TextBoxTest, ContextMenuEndsWithTheAddedActionsAfterASeparator) {
    box->setText(QStringLiteral("some text"));
    QAction first(QStringLiteral("Preview"));
    QAction second(QStringLiteral("Check"));
    box->addContextAction(&first);
    box->addContextAction(&second);

    QMenu* menu = openContextMenu(box);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    // One standard entry, the separator and the two added actions make four, so the indexes below
    // stay in range.
    ASSERT_GE(actions.size(), 4);
    const qsizetype n = actions.size();
    EXPECT_TRUE(actions[n - 3]->isSeparator());
    // Pointers are compared: the menu must hold the window's own actions, in the order they were
    // added, and not copies that would miss their connections.
    EXPECT_EQ(actions[n - 2], &first);
    EXPECT_EQ(actions[n - 1], &second);
    // The standard entries stay in front of them.
    const bool hasSelectAll = std::any_of(actions.begin(), actions.end() - 3, [](QAction* a) {
        // The object name identifies the entry whatever its visible text is.
        return a->objectName() == QStringLiteral("select-all");
    });
    EXPECT_TRUE(hasSelectAll);

    QSignalSpy triggered(&second, &QAction::triggered);
    second.trigger();
    EXPECT_EQ(triggered.count(), 1);
    menu->close();
}

TEST_F(TextBoxTest, ContextMenuWithoutAddedActionsEndsWithTheStandardOnes) {
    QMenu* menu = openContextMenu(box);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    // The last entry being a standard one also shows that no separator is left dangling when there
    // is nothing to put after it.
    EXPECT_EQ(menu->actions().back()->objectName(), QStringLiteral("select-all"));
    menu->close();
}

TEST_F(TextBoxTest, ContextMenuLeavesOutAnActionDeletedMeanwhile) {
    // On the heap so that it can be deleted while the box still has it in its list; the deletion
    // has to come before the menu is opened.
    auto* gone = new QAction(QStringLiteral("Gone"));
    QAction kept(QStringLiteral("Kept"));
    box->addContextAction(gone);
    box->addContextAction(&kept);
    delete gone;
    QMenu* menu = openContextMenu(box);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 3);
    // The separator directly before the kept action shows that the deleted one left no entry
    // between them.
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    EXPECT_EQ(actions.back(), &kept);
    menu->close();
}

}  // namespace
