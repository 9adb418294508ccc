// The edit inside a text box: a QPlainTextEdit whose document is read and written only as exact
// text, through TextLines. It is private to the box, so nothing outside can reach the editor's
// own ways of changing the text.
#pragma once

#include "toolkit/TextBox.h"
#include "toolkit/TextLines.h"

#include <QList>
#include <QPlainTextEdit>
#include <QPointer>

#include <utility>

class QAction;

namespace tk {

class TextBoxEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    TextBoxEditor(TextBoxKind kind, QWidget* parent);

    TextLines& lines() { return lines_; }
    const TextLines& lines() const { return lines_; }

    // Replaces the cursor's selection with the text as one step of undo and shows the caret
    // after it.
    void insertAtCursor(QStringView text);

    void addContextAction(QAction* action);

    // True once after a key event that the edit left to its parent.
    bool takeLeftEvent() { return std::exchange(leftEvent_, false); }

signals:
    // After every key release that is not an auto-repeat; shift as in TextBox::KeyUp.
    void keyReleased(int keyCode, int shift);

protected:
    bool event(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString selectedLines() const;
    void copySelection();
    void cutSelection();
    void stepOverJoins(const QKeyEvent* event);
    bool removesBreakAlone(const QKeyEvent* event) const;
    void removeBreakBesideCaret(bool backward);

    TextBoxKind kind_;
    TextLines lines_;
    QList<QPointer<QAction>> contextActions_;
    bool leftEvent_ = false;
};

}  // namespace tk
