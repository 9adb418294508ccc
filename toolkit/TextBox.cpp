#include "toolkit/TextBox.h"

#include "toolkit/Handler.h"
#include "toolkit/TextBoxEditor.h"

#include <QApplication>
#include <QTextCursor>

#include <algorithm>

namespace tk {

TextBox::TextBox(TextBoxKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind), editor_(new TextBoxEditor(kind, this)) {
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(editor_);
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(editor_, &TextBoxEditor::keyReleased, this,
            [this](int keyCode, int shift) { runHandler([&] { emit KeyUp(keyCode, shift); }); });
    connect(&editor_->lines(), &TextLines::changed, this,
            [this] { runHandler([this] { emit Change(); }); });
}

QString TextBox::text() const {
    return editor_->lines().text();
}

QString TextBox::textStart(qsizetype units) const {
    return editor_->lines().textStart(units);
}

// The editor lets go of its caret while the document is replaced. A caret in the document would be
// carried to the end of the new text, and putting it back at the start repaints the place it
// left: finding where the end of the text lies lays out every block of two screens below the
// top, work the view does not need, which also gives the scroll bar a longer range than the same
// text set in a plain edit.
void TextBox::setText(const QString& text) {
    editor_->setTextCursor(QTextCursor());
    editor_->lines().setText(text);
    editor_->setTextCursor(QTextCursor(editor_->document()));
}

void TextBox::appendText(const QString& tail) {
    editor_->lines().appendText(tail);
    editor_->setTextCursor(QTextCursor(editor_->document()));
}

// Selects the whole document and inserts over it at the cursor, where setText hands the text
// straight to TextLines.
void TextBox::replaceTextAsEdit(const QString& text) {
    QTextCursor cursor(editor_->document());
    cursor.select(QTextCursor::Document);
    editor_->setTextCursor(cursor);
    editor_->insertAtCursor(text);
}

int TextBox::selStart() const {
    return static_cast<int>(editor_->lines().textPosition(editor_->textCursor().selectionStart()));
}

void TextBox::setSelStart(int start) {
    QTextCursor cursor = editor_->textCursor();
    // Moving the cursor without KeepAnchor collapses the selection, so set the start before the
    // length.
    cursor.setPosition(editor_->lines().documentPosition(start));
    editor_->setTextCursor(cursor);
}

int TextBox::selLength() const {
    const QTextCursor cursor = editor_->textCursor();
    const TextLines& lines = editor_->lines();
    // Document positions can't be subtracted directly: a CR LF is one position there but two in
    // the text, so "a", CR LF, "b" selected whole gives 4, not 3.
    return static_cast<int>(lines.textPosition(cursor.selectionEnd()) -
                            lines.textPosition(cursor.selectionStart()));
}

void TextBox::setSelLength(int length) {
    const qsizetype start = selStart();
    const TextLines& lines = editor_->lines();
    QTextCursor cursor = editor_->textCursor();
    // This sets the anchor and the next call moves only the caret, so the order matters. A
    // negative length counts as 0 and leaves an empty selection.
    cursor.setPosition(lines.documentPosition(start));
    cursor.setPosition(lines.documentPosition(start + std::max(length, 0), true),
                       QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
}

void TextBox::selectAll() {
    editor_->selectAll();
}

void TextBox::setReadOnly(bool readOnly) {
    editor_->setReadOnly(readOnly);
}

void TextBox::setPlaceholderText(const QString& placeholder) {
    editor_->setPlaceholderText(placeholder);
}

void TextBox::addContextAction(QAction* action) {
    editor_->addContextAction(action);
}

// Keys and input sent to the box itself go to its editor, as those of the keyboard do through
// the focus. What the editor leaves passes on from it to the box and beyond, once.
bool TextBox::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            // Qt hands a key event the editor ignored to its parent, this box. Without this check
            // it would be sent back to the editor without end.
            if (editor_->takeLeftEvent()) {
                return QWidget::event(event);
            }
            QApplication::sendEvent(editor_, event);
            event->accept();
            return true;
        default:
            return QWidget::event(event);
    }
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the editor, so it must be resized by hand.
    editor_->setGeometry(rect());
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The editor holds the caret and the text an input method asks about.
    return editor_->inputMethodQuery(query);
}

}  // namespace tk
