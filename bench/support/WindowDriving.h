// The main window as the window benchmarks drive it: typed input of a given length, a click as
// the mouse delivers it, a key as the keyboard delivers it, and a shown window set up for a
// gradient build from black to orange.
#pragma once

#include "editor/ColorControl.h"
#include "mainwindow/COlorMain.h"
#include "toolkit/Button.h"
#include "toolkit/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>

#include <cstdint>

namespace test_support {

// Lines of typed text, each ended by Enter (CR LF), cut to the length asked for.
inline QString inputOf(std::int64_t characters) {
    const QString line = QStringLiteral("Tintwright colours every character of this line.\r\n");
    QString text;
    text.reserve(characters);
    while (text.size() < characters) {
        text += line.left(characters - text.size());
    }
    return text;
}

// A left-button press and release in the middle of the control, as the mouse delivers them.
inline void click(QWidget* control) {
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

// A key pressed and released over the widget, with the shortcut check before the press; text is
// what the key types, if anything.
inline void keyClick(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString()) {
    QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
    QApplication::sendEvent(target, &override);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// The end colour of the prepared window, as stored values: orange; the start stays black.
inline constexpr std::int16_t kEndRed = 256;
inline constexpr std::int16_t kEndGreen = 128;
inline constexpr std::int16_t kEndBlue = 1;

// A shown window with the input typed, the end colour set and gradients switched on.
struct PreparedWindow {
    explicit PreparedWindow(const QString& input) {
        window.show();
        QCoreApplication::processEvents();
        find<tk::TextBox>("Text1")->setText(input);
        auto* end = find<editor::ColorControl>("ColorControl2");
        end->setRGB_red(kEndRed);
        end->setRGB_green(kEndGreen);
        end->setRGB_blue(kEndBlue);
        click(find<tk::Button>("Command5"));
    }

    template <typename T>
    T* find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    mainwindow::COlorMain window;
};

}  // namespace test_support
