// A text box that gives back exactly the UTF-16 text that was set, typed or pasted: every line
// break keeps its own kind (CR LF, lone CR, lone LF, ...), and no character is folded into
// another, so markup written into it comes out of it unchanged.
#pragma once

#include "toolkit/TextLines.h"

#include <QPlainTextEdit>
#include <QString>

namespace tk {

enum class TextBoxKind { SingleLine, MultiLine };

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(TextBoxKind kind, QWidget* parent = nullptr);

    TextBoxKind kind() const { return kind_; }

    // Exactly the UTF-16 string last set, with the user's edits applied; Enter typed by the user
    // is CR LF.
    QString text() const;
    // Replaces the whole text; raises no KeyUp.
    void setText(const QString& text);

    // Selection in the same units as text(): a CR LF counts two.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);

signals:
    // After every key release in the box while it has the focus. keyCode is the Qt::Key value;
    // shift is 1 for Shift, 2 for Control, 4 for Alt, added together.
    void KeyUp(int keyCode, int shift);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void insertAtCursor(QStringView text);
    void stepOverJoins(const QKeyEvent* event);
    bool removesBreakAlone(const QKeyEvent* event) const;

    TextBoxKind kind_;
    TextLines lines_;
};

}  // namespace tk
