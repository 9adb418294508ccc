// The user's edits keep every other break as it was: typing, Enter, Backspace and Delete at line
// edges (also with the caret scrolled out of view), pasting, cutting, undo and redo, and the keys
// next to the joins of a very long line.
#include "TextBoxFixture.h"
#include "support/ContextMenu.h"

#include "toolkit/TextLines.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <ostream>
#include <string>

namespace {

using test_support::spelled;
using test_support::TextBoxTest;

constexpr int kLong = static_cast<int>(tk::TextLines::kMaxBlockLength);

TEST_F(TextBoxTest, TypedTextReadsBackWithCrLfForEnter) {
    type(QStringLiteral("Hello"));
    press(Qt::Key_Return);
    type(QStringLiteral("World"));
    press(Qt::Key_Enter);
    EXPECT_EQ(spelled(box->text()), "Hello\\r\\nWorld\\r\\n");
    EXPECT_EQ(box->selStart(), 14);
}

TEST_F(TextBoxTest, TypedUnusualCharactersReadBackAsTyped) {
    box->setText(QStringLiteral("ab"));
    caretAt(1);
    typeText(QStringLiteral("\u00a0"));
    typeText(QStringLiteral("\u2029"));
    typeText(QStringLiteral("\u2028"));
    EXPECT_EQ(spelled(box->text()), "a\\u00a0\\u2029\\u2028b");
    press(Qt::Key_Return);
    EXPECT_EQ(spelled(box->text()), "a\\u00a0\\u2029\\u2028\\r\\nb");
}

TEST_F(TextBoxTest, ShiftEnterAndControlEnterAlsoBreakWithCrLf) {
    box->setText(QStringLiteral("ab"));
    caretAt(1);
    press(Qt::Key_Return, Qt::ShiftModifier);
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(spelled(box->text()), "a\\r\\n\\r\\nb");
}

TEST_F(TextBoxTest, EnterInsideALineKeepsTheBreaksAroundIt) {
    box->setText(QStringLiteral("x\nabcd\ry"));
    caretAt(4);
    press(Qt::Key_Return);
    EXPECT_EQ(spelled(box->text()), "x\\nab\\r\\ncd\\ry");
    caretAt(2);
    press(Qt::Key_Return);
    EXPECT_EQ(spelled(box->text()), "x\\n\\r\\nab\\r\\ncd\\ry");
}

TEST_F(TextBoxTest, EnterReplacesTheSelection) {
    box->setText(QStringLiteral("a\nbc\rd"));
    select(2, 3);
    press(Qt::Key_Return);
    EXPECT_EQ(spelled(box->text()), "a\\n\\r\\nd");
}

struct LineEdgeEdit {
    const char* name;
    QString text;
    int selStart;
    int selLength;
    Qt::Key key;
    const char* expected;
};

void PrintTo(const LineEdgeEdit& edit, std::ostream* out) {
    *out << edit.name;
}

class TextBoxLineEdge : public TextBoxTest, public ::testing::WithParamInterface<LineEdgeEdit> {};

// Each row removes exactly one break or a run of text with breaks in it; every other break keeps
// its kind. Qt merges two blocks by keeping the later one when the removal starts at a line start,
// which is where most of these rows aim.
TEST_P(TextBoxLineEdge, RemovesOnlyWhatTheKeyCovers) {
    const LineEdgeEdit& edit = GetParam();
    box->setText(edit.text);
    select(edit.selStart, edit.selLength);
    press(edit.key);
    EXPECT_EQ(spelled(box->text()), edit.expected);
}

const LineEdgeEdit kLineEdgeEdits[] = {
    {"BackspaceAcrossLoneLf", QStringLiteral("ab\ncd"), 3, 0, Qt::Key_Backspace, "abcd"},
    {"BackspaceAcrossLoneCr", QStringLiteral("x\nab\rcd\r\ny"), 5, 0, Qt::Key_Backspace,
     "x\\nabcd\\r\\ny"},
    {"BackspaceAcrossCrLf", QStringLiteral("a\rb\r\nc\nd"), 5, 0, Qt::Key_Backspace, "a\\rbc\\nd"},
    {"BackspaceFromEmptyLineRemovesItsBreak", QStringLiteral("a\r\n\nb"), 4, 0, Qt::Key_Backspace,
     "a\\r\\nb"},
    {"BackspaceAtTextStartDoesNothing", QStringLiteral("\nab"), 0, 0, Qt::Key_Backspace, "\\nab"},
    {"DeleteAcrossLoneCr", QStringLiteral("ab\rcd\ne"), 2, 0, Qt::Key_Delete, "abcd\\ne"},
    {"DeleteOnEmptyLineRemovesTheBreakAfterIt", QStringLiteral("a\r\n\nb"), 3, 0, Qt::Key_Delete,
     "a\\r\\nb"},
    {"DeleteOnEmptyFirstLine", QStringLiteral("\n\rb"), 0, 0, Qt::Key_Delete, "\\rb"},
    {"DeleteLineWithItsBreakFromLineStart", QStringLiteral("x\ny\rz"), 2, 2, Qt::Key_Delete,
     "x\\nz"},
    {"DeleteLinesFromLineStartToLineStart", QStringLiteral("a\r\nbb\ncc\rdd"), 3, 6, Qt::Key_Delete,
     "a\\r\\ndd"},
    {"DeleteFromTextStartIntoALine", QStringLiteral("ab\ncd\re"), 0, 4, Qt::Key_Backspace, "d\\re"},
    {"DeleteEverything", QStringLiteral("\nab\rcd\r\n"), 0, 8, Qt::Key_Delete, ""},
    {"DeleteFromLineEndToLineEnd", QStringLiteral("a\nb\rc\r\nd"), 1, 4, Qt::Key_Delete,
     "a\\r\\nd"},
    {"TypingOverLinesFromLineStart", QStringLiteral("x\ny\rz"), 2, 2, Qt::Key_Q, "x\\nqz"},
};

INSTANTIATE_TEST_SUITE_P(Edits, TextBoxLineEdge, ::testing::ValuesIn(kLineEdgeEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys that remove a break beside a caret scrolled out of view must not ask Qt where the
// caret is drawn before Qt has laid the merged line out again.
QString linesOfA(int count, const QString& lineBreak) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += (i > 0 ? lineBreak : QString()) + u'a';
    }
    return text;
}

struct ScrolledRemoval {
    const char* name;
    QString lineBreak;
    Qt::Key key;
    int caret;  // the start of line 2 for Backspace, the end of line 1 for Delete
};

void PrintTo(const ScrolledRemoval& removal, std::ostream* out) {
    *out << removal.name;
}

class TextBoxScrolledRemoval : public TextBoxTest,
                               public ::testing::WithParamInterface<ScrolledRemoval> {};

TEST_P(TextBoxScrolledRemoval, RemovesTheBreakBesideACaretScrolledOutOfView) {
    const ScrolledRemoval& removal = GetParam();
    const QString text = linesOfA(200, removal.lineBreak);
    box->setText(text);
    caretAt(removal.caret);
    wheel(-30);
    ASSERT_GT(view()->verticalScrollBar()->value(), 20);
    press(removal.key);
    const qsizetype removedAt =
        removal.key == Qt::Key_Backspace ? removal.caret - removal.lineBreak.size() : removal.caret;
    EXPECT_EQ(spelled(box->text()),
              spelled(QString(text).remove(removedAt, removal.lineBreak.size())));
    EXPECT_EQ(box->selStart(), 1);
}

const ScrolledRemoval kScrolledRemovals[] = {
    {"BackspaceAfterLf", QStringLiteral("\n"), Qt::Key_Backspace, 2},
    {"BackspaceAfterCrLf", QStringLiteral("\r\n"), Qt::Key_Backspace, 3},
    {"BackspaceAfterCr", QStringLiteral("\r"), Qt::Key_Backspace, 2},
    {"DeleteBeforeLf", QStringLiteral("\n"), Qt::Key_Delete, 1},
    {"DeleteBeforeCrLf", QStringLiteral("\r\n"), Qt::Key_Delete, 1},
    {"DeleteBeforeCr", QStringLiteral("\r"), Qt::Key_Delete, 1},
};

INSTANTIATE_TEST_SUITE_P(Keys, TextBoxScrolledRemoval, ::testing::ValuesIn(kScrolledRemovals),
                         [](const auto& info) { return std::string(info.param.name); });

// A handler of Change may move the caret; the key that made the change leaves it there.
TEST_F(TextBoxTest, ChangeHandlerMayMoveTheCaretOfAScrolledEdit) {
    box->setText(linesOfA(200, QStringLiteral("\n")));
    caretAt(2);
    wheel(-30);
    int seen = -1;
    QObject::connect(box, &tk::TextBox::Change, box, [&] {
        seen = box->selStart();
        box->setSelStart(0);
    });
    press(Qt::Key_Backspace);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(spelled(box->text().left(4)), "aa\\na");
}

TEST_F(TextBoxTest, PastedTextKeepsItsLoneBreaks) {
    box->setText(QStringLiteral("[]"));
    caretAt(1);
    paste(QStringLiteral("l1\nl2\rl3\r\n\u00a0\u2029"));
    EXPECT_EQ(spelled(box->text()), "[l1\\nl2\\rl3\\r\\n\\u00a0\\u2029]");
    EXPECT_EQ(box->selStart(), 13);
}

TEST_F(TextBoxTest, PasteReplacesASelectionThatStartsAtALineStart) {
    box->setText(QStringLiteral("a\rbb\ncc"));
    select(2, 3);
    paste(QStringLiteral("\n1\r"));
    EXPECT_EQ(spelled(box->text()), "a\\r\\n1\\rcc");
}

TEST_F(TextBoxTest, CopyAndCutGiveTheExactText) {
    box->setText(QStringLiteral("a\u00a0b\rc\nd"));
    select(1, 5);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(spelled(clipboardText()), "\\u00a0b\\rc\\n");
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(spelled(clipboardText()), "\\u00a0b\\rc\\n");
    EXPECT_EQ(spelled(box->text()), "ad");
}

// The menu's entries go the way of the keys: the clipboard gets the exact text, and undo brings
// the cut text back.
TEST_F(TextBoxTest, ContextMenuCopyAndCutGiveTheExactText) {
    box->setText(QStringLiteral("a\ufeffb\rc\nd\0"));
    select(1, 7);
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    QMenu* menu = test_support::openContextMenu(box);
    ASSERT_NE(menu, nullptr);
    auto* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    menu->close();
    EXPECT_EQ(spelled(clipboardText()), "\\ufeffb\\rc\\nd\\u0000");
    EXPECT_EQ(spelled(box->text()), "a\\ufeffb\\rc\\nd\\u0000");

    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    menu = test_support::openContextMenu(box);
    ASSERT_NE(menu, nullptr);
    auto* cut = menu->findChild<QAction*>(QStringLiteral("edit-cut"));
    ASSERT_NE(cut, nullptr);
    cut->trigger();
    menu->close();
    EXPECT_EQ(spelled(clipboardText()), "\\ufeffb\\rc\\nd\\u0000");
    EXPECT_EQ(spelled(box->text()), "a");
    undo();
    EXPECT_EQ(spelled(box->text()), "a\\ufeffb\\rc\\nd\\u0000");
}

TEST_F(TextBoxTest, UndoAndRedoBringBackTheBreaks) {
    box->setText(QStringLiteral("a\r\n\nb\rc"));
    caretAt(4);
    press(Qt::Key_Backspace);
    ASSERT_EQ(spelled(box->text()), "a\\r\\nb\\rc");
    select(3, 2);
    press(Qt::Key_Delete);
    ASSERT_EQ(spelled(box->text()), "a\\r\\nc");
    paste(QStringLiteral("\n\r"));
    ASSERT_EQ(spelled(box->text()), "a\\r\\n\\n\\rc");

    undo();
    EXPECT_EQ(spelled(box->text()), "a\\r\\nc");
    undo();
    EXPECT_EQ(spelled(box->text()), "a\\r\\nb\\rc");
    undo();
    EXPECT_EQ(spelled(box->text()), "a\\r\\n\\nb\\rc");
    redo();
    EXPECT_EQ(spelled(box->text()), "a\\r\\nb\\rc");
    redo();
    redo();
    EXPECT_EQ(spelled(box->text()), "a\\r\\n\\n\\rc");
}

// The first edit after setting the text comes by other ways than a key: the breaks as set must
// still come back with undo.
TEST_F(TextBoxTest, UndoAfterAContextMenuDeleteBringsBackTheBreaksAsSet) {
    box->setText(QStringLiteral("a\rb\nc\u2029d"));
    select(1, 4);
    QWidget* target = view()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* remove = menu->findChild<QAction*>(QStringLiteral("edit-delete"));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    menu->close();
    ASSERT_EQ(spelled(box->text()), "a\\u2029d");
    undo();
    EXPECT_EQ(spelled(box->text()), "a\\rb\\nc\\u2029d");
}

TEST_F(TextBoxTest, UndoAfterAReplacementBringsBackTheBreaksAsSet) {
    box->setText(QStringLiteral("x\ry\n\nz"));
    box->replaceTextAsEdit(QStringLiteral("new"));
    undo();
    EXPECT_EQ(spelled(box->text()), "x\\ry\\n\\nz");
}

TEST_F(TextBoxTest, UndoAndRedoWorkInABoxNeverSet) {
    type(QStringLiteral("ab"));
    press(Qt::Key_Return);
    type(QStringLiteral("c"));
    caretAt(0);
    press(Qt::Key_Delete);
    ASSERT_EQ(spelled(box->text()), "b\\r\\nc");
    for (int guard = 0; view()->document()->isUndoAvailable() && guard < 10; ++guard) {
        undo();
    }
    EXPECT_EQ(spelled(box->text()), "");
    for (int guard = 0; view()->document()->isRedoAvailable() && guard < 10; ++guard) {
        redo();
    }
    EXPECT_EQ(spelled(box->text()), "b\\r\\nc");
}

TEST_F(TextBoxTest, SettingTheTextCannotBeUndone) {
    box->setText(QStringLiteral("first"));
    type(QStringLiteral("x"));
    box->setText(QStringLiteral("second\n"));
    EXPECT_FALSE(view()->document()->isUndoAvailable());
    undo();
    EXPECT_EQ(spelled(box->text()), "second\\n");
}

TEST_F(TextBoxTest, DroppedTextKeepsItsLoneBreaks) {
    QMimeData dropped;
    dropped.setText(QStringLiteral("\r1\n2\u00a0"));
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &drop);
    EXPECT_EQ(spelled(box->text()), "\\r1\\n2\\u00a0");
}

// A drop that moves text within the box removes it and inserts it at the drop inside one edit
// block of its own, so the document tells both as one change, and one step of undo.
struct MovedText {
    const char* name;
    int from, to;  // the moved range, in the document's positions
    int at;        // where it goes once removed
    const char16_t* moved;
    const char16_t* result;
};

class TextMovedInOneChange : public ::testing::TestWithParam<MovedText> {};

TEST_P(TextMovedInOneChange, KeepsEveryBreakThroughUndoAndRedo) {
    const MovedText& row = GetParam();
    // a | CR b | LF c | U+2029 d | CR LF e
    const QString initial = QStringLiteral("a\rb\nc\u2029d\r\ne");
    QTextDocument document;
    // Without a layout the document tells no change.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    tk::TextLines lines(&document);
    lines.setText(initial);

    QTextCursor outer(&document);
    outer.beginEditBlock();
    QTextCursor source(&document);
    source.setPosition(row.from);
    source.setPosition(row.to, QTextCursor::KeepAnchor);
    source.removeSelectedText();
    QTextCursor target(&document);
    target.setPosition(row.at);
    lines.insert(target, QString::fromUtf16(row.moved));
    outer.endEditBlock();

    const QString moved = QString::fromUtf16(row.result);
    EXPECT_EQ(spelled(lines.text()), spelled(moved));
    document.undo();
    EXPECT_EQ(spelled(lines.text()), spelled(initial));
    document.redo();
    EXPECT_EQ(spelled(lines.text()), spelled(moved));
}

const MovedText kMovedTexts[] = {
    {"Forward", 2, 5, 5, u"b\nc", u"a\r\u2029d\r\nb\nce"},
    {"Backward", 4, 7, 1, u"c\u2029d", u"ac\u2029d\rb\n\r\ne"},
    {"ToTheEnd", 0, 3, 6, u"a\rb", u"\nc\u2029d\r\nea\rb"},
};

INSTANTIATE_TEST_SUITE_P(Drops, TextMovedInOneChange, ::testing::ValuesIn(kMovedTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxTest, InputMethodCommitWithBreaksIsInsertedExactly) {
    box->setText(QStringLiteral("ab"));
    caretAt(1);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1\n2\r"));
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(spelled(box->text()), "a1\\n2\\rb");
}

// A line longer than one block is held as several blocks; the keys must act on the characters
// on each side of such a join, never on the join itself.
class TextBoxLongLine : public TextBoxTest {
protected:
    TextBoxLongLine() {
        for (int i = 0; i < 3 * kLong; ++i) {
            line += QChar(u'a' + i % 26);
        }
        box->setText(line);
    }

    // Puts the caret on the join at kLong, at the start of the later block: reached from the
    // right with an arrow, which does not cross the join.
    void caretAfterJoin() {
        caretAt(kLong + 1);
        press(Qt::Key_Left);
        ASSERT_EQ(box->selStart(), kLong);
    }

    QString line;
};

TEST_F(TextBoxLongLine, BackspaceOnEitherSideOfAJoinDeletesTheCharacterBefore) {
    caretAt(kLong);
    press(Qt::Key_Backspace);
    EXPECT_EQ(spelled(box->text()), spelled(QString(line).remove(kLong - 1, 1)));
    box->setText(line);
    caretAfterJoin();
    press(Qt::Key_Backspace);
    EXPECT_EQ(spelled(box->text()), spelled(QString(line).remove(kLong - 1, 1)));
    EXPECT_EQ(box->selStart(), kLong - 1);
}

TEST_F(TextBoxLongLine, DeleteOnEitherSideOfAJoinDeletesTheCharacterAfter) {
    caretAt(kLong);
    press(Qt::Key_Delete);
    EXPECT_EQ(spelled(box->text()), spelled(QString(line).remove(kLong, 1)));
    box->setText(line);
    caretAfterJoin();
    press(Qt::Key_Delete);
    EXPECT_EQ(spelled(box->text()), spelled(QString(line).remove(kLong, 1)));
}

TEST_F(TextBoxLongLine, ArrowsMoveOneCharacterAcrossAJoin) {
    caretAt(kLong);
    press(Qt::Key_Right);
    EXPECT_EQ(box->selStart(), kLong + 1);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(box->selStart(), kLong - 1);
    press(Qt::Key_Right);
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->selStart(), kLong);
    EXPECT_EQ(box->selLength(), 1);
    type(QStringLiteral("#"));
    EXPECT_EQ(spelled(box->text()), spelled(QString(line).replace(kLong, 1, u'#')));
}

TEST_F(TextBoxLongLine, EmptiedBlockIsCrossedToo) {
    // Selecting exactly the characters of the middle block (document positions: one per join)
    // and deleting them leaves two joins in a row.
    QTextCursor middle = view()->textCursor();
    middle.setPosition(kLong + 1);
    middle.setPosition(2 * kLong + 1, QTextCursor::KeepAnchor);
    view()->setTextCursor(middle);
    press(Qt::Key_Delete);
    const QString shorter = QString(line).remove(kLong, kLong);
    ASSERT_EQ(spelled(box->text()), spelled(shorter));
    ASSERT_EQ(view()->document()->blockCount(), 3);

    caretAt(kLong);
    press(Qt::Key_Delete);
    press(Qt::Key_Backspace);
    EXPECT_EQ(spelled(box->text()), spelled(QString(shorter).remove(kLong - 1, 2)));
}

TEST_F(TextBoxLongLine, LongPasteReadsBackAndUndoes) {
    box->setText(QStringLiteral("<>"));
    caretAt(1);
    paste(line + QStringLiteral("\r") + line);
    EXPECT_EQ(spelled(box->text()), spelled(u'<' + line + u'\r' + line + u'>'));
    undo();
    EXPECT_EQ(spelled(box->text()), "<>");
}

}  // namespace
