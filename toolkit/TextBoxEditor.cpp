#include "toolkit/TextBoxEditor.h"

#include "toolkit/Clipboard.h"
#include "toolkit/FocusRing.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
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

TextBoxEditor::TextBoxEditor(TextBoxKind kind, QWidget* parent)
    : QPlainTextEdit(parent), kind_(kind), lines_(document()) {
    // The viewport stays where the box was made in the focus chain when the box's tab order
    // moves the edit; as a proxy of the edit it would take the focus from there on Shift+Tab.
    // A click on it still gives the edit the focus, as the nearest parent that takes it.
    viewport()->setFocusProxy(nullptr);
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

void TextBoxEditor::addContextAction(QAction* action) {
    contextActions_.append(action);
}

bool TextBoxEditor::event(QEvent* event) {
    const bool handled = QPlainTextEdit::event(event);
    const QEvent::Type type = event->type();
    // The box's own paint event draws its frame (the text is the viewport's); the style marks a
    // focused box by its caret alone, so the frame takes the focus ring.
    if (type == QEvent::Paint) {
        QPainter painter(this);
        paintFocusRing(painter, *this, rect());
    }
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease ||
         type == QEvent::ShortcutOverride) &&
        !event->isAccepted()) {
        leftEvent_ = true;
    }
    return handled;
}

void TextBoxEditor::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's Cut and Copy entries give way to ones that do what the keys do.
    const auto replaceEntry = [this, menu](const QString& name, void (TextBoxEditor::*act)()) {
        QAction* qtEntry = menu->findChild<QAction*>(name);
        if (qtEntry == nullptr) {
            return;
        }
        auto* entry = new QAction(qtEntry->icon(), qtEntry->text(), menu);
        entry->setObjectName(name);
        entry->setEnabled(qtEntry->isEnabled());
        connect(entry, &QAction::triggered, this, act);
        menu->insertAction(qtEntry, entry);
        delete qtEntry;
    };
    replaceEntry(QStringLiteral("edit-cut"), &TextBoxEditor::cutSelection);
    replaceEntry(QStringLiteral("edit-copy"), &TextBoxEditor::copySelection);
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

void TextBoxEditor::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) {
        emit keyReleased(event->key(), shiftMask(event->modifiers()));
    }
}

void TextBoxEditor::keyPressEvent(QKeyEvent* event) {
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
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutSelection();
        event->accept();
        return;
    }
    stepOverJoins(event);
    if (removesBreakAlone(event)) {
        removeBreakBesideCaret(isBackspace(event));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Qt's own key handling deletes one character outside any edit block, so the break that
// TextLines puts back afterwards would be a separate step of undo. The deletion is grouped
// here instead, and the edit is shown only once the block is closed: inside it the merged
// line is not laid out yet, and asking where the caret is drawn would read the old layout.
void TextBoxEditor::removeBreakBesideCaret(bool backward) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    if (backward) {
        cursor.deletePreviousChar();
    } else {
        cursor.deleteChar();
    }
    cursor.endEditBlock();
    // The edit's own caret has followed the deletion, or a handler of the change has moved it;
    // setting it again shows it where it now is.
    setTextCursor(textCursor());
}

bool TextBoxEditor::removesBreakAlone(const QKeyEvent* event) const {
    const QTextCursor cursor = textCursor();
    if (isReadOnly() || cursor.hasSelection()) {
        return false;
    }
    if (isBackspace(event)) {
        return cursor.atBlockStart() && !cursor.atStart();
    }
    return cursor.atBlockEnd() && !cursor.atEnd() && event->matches(QKeySequence::Delete);
}

void TextBoxEditor::inputMethodEvent(QInputMethodEvent* event) {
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

bool TextBoxEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

// A paste hands over the clipboard's own data, which Qt's platform conversion has already
// changed; the text is read past it instead. A drop's data is the drag's.
void TextBoxEditor::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source->hasText()) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (source == clipboard->mimeData(QClipboard::Clipboard)) {
        insertAtCursor(clipboardText(QClipboard::Clipboard));
    } else if (clipboard->supportsSelection() &&
               source == clipboard->mimeData(QClipboard::Selection)) {
        insertAtCursor(clipboardText(QClipboard::Selection));
    } else {
        insertAtCursor(source->text());
    }
}

QMimeData* TextBoxEditor::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(selectedLines());
    return data;
}

QString TextBoxEditor::selectedLines() const {
    const QTextCursor cursor = textCursor();
    const qsizetype start = lines_.textPosition(cursor.selectionStart());
    const qsizetype end = lines_.textPosition(cursor.selectionEnd());
    return lines_.text().sliced(start, end - start);
}

// Qt's own copy hands the selection to its platform's text conversion, which on Windows puts a
// CR before every lone LF: the toolkit's clipboard puts it there as it stands.
void TextBoxEditor::copySelection() {
    if (textCursor().hasSelection()) {
        putClipboardText(selectedLines());
    }
}

void TextBoxEditor::cutSelection() {
    if (isReadOnly() || !textCursor().hasSelection()) {
        return;
    }
    copySelection();
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void TextBoxEditor::insertAtCursor(QStringView text) {
    QTextCursor cursor = textCursor();
    lines_.insert(cursor, text);
    setTextCursor(cursor);
}

// A join stands for no character, so a key that moves over or deletes the character next to the
// caret first crosses the joins there; otherwise it would spend itself on the join.
void TextBoxEditor::stepOverJoins(const QKeyEvent* event) {
    // Only a caret at a block's edge can stand next to a join; reading the key's meaning costs
    // more than looking.
    QTextCursor cursor = textCursor();
    if (!cursor.atBlockStart() && !cursor.atBlockEnd()) {
        return;
    }
    const JoinStep step = joinStepFor(event);
    if (step.reach == Reach::None || (step.edits && isReadOnly())) {
        return;
    }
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
