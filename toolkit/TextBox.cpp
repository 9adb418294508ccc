#include "toolkit/TextBox.h"

#include "toolkit/Handler.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace tk {

namespace {

// Enough room around the text that one line fits a read-out 19 pixels high.
constexpr qreal kSingleLineMargin = 1;

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

int shiftMask(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

enum class Reach { None, Backward, Forward };

struct JoinStep {
    Reach reach = Reach::None;
    bool extendsSelection = false;
    bool edits = false;
};

// Backspace as Qt's text control takes it; with other modifiers it may mean undo.
bool isBackspace(const QKeyEvent* event) {
    return event->key() == Qt::Key_Backspace &&
           (event->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Keys that act on the character next to the caret, and so must see across a join.
JoinStep joinStepFor(const QKeyEvent* event) {
    if (isBackspace(event) || event->matches(QKeySequence::DeleteStartOfWord)) {
        return {Reach::Backward, false, true};
    }
    if (event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord)) {
        return {Reach::Forward, false, true};
    }
    if (event->matches(QKeySequence::MoveToPreviousChar) ||
        event->matches(QKeySequence::MoveToPreviousWord)) {
        return {Reach::Backward, false, false};
    }
    if (event->matches(QKeySequence::MoveToNextChar) ||
        event->matches(QKeySequence::MoveToNextWord)) {
        return {Reach::Forward, false, false};
    }
    if (event->matches(QKeySequence::SelectPreviousChar) ||
        event->matches(QKeySequence::SelectPreviousWord)) {
        return {Reach::Backward, true, false};
    }
    if (event->matches(QKeySequence::SelectNextChar) ||
        event->matches(QKeySequence::SelectNextWord)) {
        return {Reach::Forward, true, false};
    }
    return {};
}

}  // namespace

TextBox::TextBox(TextBoxKind kind, QWidget* parent)
    : QPlainTextEdit(parent), kind_(kind), lines_(document()) {
    connect(&lines_, &TextLines::changed, this, [this] { runHandler([this] { emit Change(); }); });
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (kind_ == TextBoxKind::MultiLine) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        document()->setDocumentMargin(kSingleLineMargin);
    }
}

QString TextBox::text() const {
    return lines_.text();
}

void TextBox::setText(const QString& text) {
    lines_.setText(text);
    setTextCursor(QTextCursor(document()));
}

void TextBox::replaceTextAsEdit(const QString& text) {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    lines_.insert(cursor, text);
    setTextCursor(cursor);
}

void TextBox::addContextAction(QAction* action) {
    contextActions_.append(action);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    bool separated = false;
    for (QAction* action : std::as_const(contextActions_)) {
        if (action == nullptr) {
            continue;
        }
        if (!separated) {
            menu->addSeparator();
            separated = true;
        }
        menu->addAction(action);
    }
    menu->popup(event->globalPos());
}

int TextBox::selStart() const {
    return static_cast<int>(lines_.textPosition(textCursor().selectionStart()));
}

void TextBox::setSelStart(int start) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(lines_.documentPosition(start));
    setTextCursor(cursor);
}

int TextBox::selLength() const {
    const QTextCursor cursor = textCursor();
    return static_cast<int>(lines_.textPosition(cursor.selectionEnd()) -
                            lines_.textPosition(cursor.selectionStart()));
}

void TextBox::setSelLength(int length) {
    const qsizetype start = selStart();
    QTextCursor cursor = textCursor();
    cursor.setPosition(lines_.documentPosition(start));
    cursor.setPosition(lines_.documentPosition(start + std::max(length, 0), true),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) {
        return;
    }
    const int keyCode = event->key();
    const int shift = shiftMask(event->modifiers());
    runHandler([&] { emit KeyUp(keyCode, shift); });
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        if (kind_ == TextBoxKind::MultiLine && !isReadOnly()) {
            insertAtCursor(u"\r\n");
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    // Qt would turn a typed U+2029 into a block that copies the kind of the one before.
    const QString typed = event->text();
    if (!isReadOnly() && !typed.isEmpty() && typed.front().isPrint() && containsBreak(typed)) {
        insertAtCursor(typed);
        event->accept();
        return;
    }
    stepOverJoins(event);
    if (removesBreakAlone(event)) {
        // Qt deletes one character outside any edit block, so the break that TextLines puts
        // back afterwards would be a separate step of undo; grouping makes it one.
        QTextCursor group = textCursor();
        group.beginEditBlock();
        QPlainTextEdit::keyPressEvent(event);
        group.endEditBlock();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TextBox::removesBreakAlone(const QKeyEvent* event) const {
    const QTextCursor cursor = textCursor();
    if (isReadOnly() || cursor.hasSelection()) {
        return false;
    }
    if (isBackspace(event)) {
        return cursor.atBlockStart() && !cursor.atStart();
    }
    return event->matches(QKeySequence::Delete) && cursor.atBlockEnd() && !cursor.atEnd();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || !containsBreak(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    if (event->replacementLength() > 0) {
        const int from = std::max(0, cursor.position() + event->replacementStart());
        cursor.setPosition(from);
        cursor.setPosition(
            std::min(from + event->replacementLength(), document()->characterCount() - 1),
            QTextCursor::KeepAnchor);
    }
    lines_.insert(cursor, event->commitString());
    setTextCursor(cursor);
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&preedit);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source->hasText()) {
        return;
    }
    insertAtCursor(source->text());
}

QMimeData* TextBox::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    const qsizetype start = lines_.textPosition(cursor.selectionStart());
    const qsizetype end = lines_.textPosition(cursor.selectionEnd());
    auto* data = new QMimeData;
    data->setText(lines_.text().sliced(start, end - start));
    return data;
}

void TextBox::insertAtCursor(QStringView text) {
    QTextCursor cursor = textCursor();
    lines_.insert(cursor, text);
    setTextCursor(cursor);
}

// A join stands for no character, so a key that moves over or deletes the character next to the
// caret first crosses the joins there; otherwise it would spend itself on the join.
void TextBox::stepOverJoins(const QKeyEvent* event) {
    const JoinStep step = joinStepFor(event);
    if (step.reach == Reach::None || (step.edits && isReadOnly())) {
        return;
    }
    QTextCursor cursor = textCursor();
    if (!step.extendsSelection && cursor.hasSelection()) {
        return;
    }
    const auto mode = step.extendsSelection ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    bool moved = false;
    if (step.reach == Reach::Backward) {
        while (cursor.atBlockStart() && lines_.joinedToPrevious(cursor.block())) {
            cursor.setPosition(cursor.position() - 1, mode);
            moved = true;
        }
    } else {
        while (cursor.atBlockEnd() && lines_.joinedToPrevious(cursor.block().next())) {
            cursor.setPosition(cursor.position() + 1, mode);
            moved = true;
        }
    }
    if (moved) {
        setTextCursor(cursor);
    }
}

}  // namespace tk
