// A text box that gives back exactly the UTF-16 text that was set, typed or pasted: every line
// break keeps its own kind (CR LF, lone CR, lone LF, ...), and no character is folded into
// another, so markup written into it comes out of it unchanged. The editor that shows the text
// is its own child and not part of its interface, so nothing can change the text around it.
#pragma once

#include <QString>
#include <QWidget>

class QAction;

namespace tk {

class TextBoxEditor;

enum class TextBoxKind { SingleLine, MultiLine };

class TextBox : public QWidget {
    Q_OBJECT
public:
    explicit TextBox(TextBoxKind kind, QWidget* parent = nullptr);

    TextBoxKind kind() const { return kind_; }

    // Exactly the UTF-16 string last set, with the user's edits applied; Enter typed by the user
    // is CR LF.
    QString text() const;
    // text().left(units), at the cost of the blocks that start lies in.
    QString textStart(qsizetype units) const;
    // Replaces the whole text; raises no KeyUp. It cannot be undone in the box.
    void setText(const QString& text);
    // The same as setText(text() + tail), at the cost of the tail alone while the box holds a text
    // set and not edited since.
    void appendText(const QString& tail);
    // Replaces the whole text as one step of the box's own undo, as if the user had selected all
    // and pasted it; the caret ends after the text.
    void replaceTextAsEdit(const QString& text);

    // Selection in the same units as text(): a CR LF counts two.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    void selectAll();

    // Grey text the box shows while it is empty; it is never part of text().
    void setPlaceholderText(const QString& placeholder);

    // Appends the action, after a separator, to the menu the box shows on a right click; the box
    // does not own it.
    void addContextAction(QAction* action);

signals:
    // After every key release in the box while it has the focus. keyCode is the Qt::Key value;
    // shift is 1 for Shift, 2 for Control, 4 for Alt, added together.
    void KeyUp(int keyCode, int shift);
    // After every change of the text, whether set by the program, typed, pasted, cut, or undone
    // or redone in the box.
    void Change();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    TextBoxKind kind_;
    TextBoxEditor* editor_;
};

}  // namespace tk
