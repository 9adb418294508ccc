// What the text box tests share: a box shown in an active window with the focus, key helpers, and
// a readable form of a UTF-16 string for failure messages.
#pragma once

#include "toolkit/TextBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_support {

// "a\r\n\u00a0" for a, CR, LF, NBSP: every code unit outside printable ASCII is spelled out.
inline std::string spelled(const QString& text) {
    std::string out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r') {
            out += "\\r";
        } else if (u == u'\n') {
            out += "\\n";
        } else if (u >= 0x20 && u < 0x7f && u != u'\\') {
            out += static_cast<char>(u);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(u));
            out += buffer;
        }
    }
    return out;
}

// A box the size of the main window's output box, alone in a shown and active window.
class TextBoxTest : public ::testing::Test {
protected:
    explicit TextBoxTest(tk::TextBoxKind kind = tk::TextBoxKind::MultiLine) {
        window.resize(640, 200);
        box = new tk::TextBox(kind, &window);
        box->setGeometry(10, 10, 593, 153);
        other = new tk::TextBox(tk::TextBoxKind::SingleLine, &window);
        other->setGeometry(10, 170, 100, 20);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }

    // Puts the caret at a place in the text, as a program would.
    void caretAt(int position) { box->setSelStart(position); }

    void select(int start, int length) {
        box->setSelStart(start);
        box->setSelLength(length);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(box, key, modifiers);
    }

    void type(const QString& text) { QTest::keyClicks(box, text); }

    // Sends a key whose text is any string, as a keyboard layout or an input tool may.
    void typeText(const QString& text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
    }

    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
    }

    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

    // The edit inside the box that shows its text, for looking at how it lays the text out.
    QPlainTextEdit* view() const { return box->findChild<QPlainTextEdit*>(); }

    // Turns the mouse wheel over the box, one notch after another, without moving the caret;
    // negative notches scroll down.
    void wheel(int notches) {
        QWidget* viewport = view()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        const QPoint notch(0, notches < 0 ? -120 : 120);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), notch, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        }
    }

    void undo() { QTest::keySequence(box, QKeySequence::Undo); }
    void redo() { QTest::keySequence(box, QKeySequence::Redo); }

    QWidget window;
    tk::TextBox* box = nullptr;
    tk::TextBox* other = nullptr;
};

}  // namespace test_support
