// What the main window tests share: a COlorMain with the program's look, shown and active so its
// controls take the focus and real mouse and key events, and its controls found by name.
#pragma once

#include "editor/ColorControl.h"
#include "mainwindow/Appearance.h"
#include "mainwindow/COlorMain.h"
#include "support/EditorParts.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <ostream>

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace test_support {

using EditorControls = EditorParts;

struct WindowUnderTest {
    WindowUnderTest()
        : window((mainwindow::applyAppearance(), std::make_unique<mainwindow::COlorMain>())),
          Label1(own<tk::Label>("Label1")),
          Label2(own<tk::Label>("Label2")),
          Label3(own<tk::Label>("Label3")),
          Label4(own<tk::Label>("Label4")),
          Text1(own<tk::TextBox>("Text1")),
          Text2(own<tk::TextBox>("Text2")),
          Text3(own<tk::TextBox>("Text3")),
          Command1(own<tk::Button>("Command1")),
          Command2(own<tk::Button>("Command2")),
          Command3(own<tk::Button>("Command3")),
          Command4(own<tk::Button>("Command4")),
          Command5(own<tk::Button>("Command5")),
          Command6(own<tk::Button>("Command6")),
          Command7(own<tk::Button>("Command7")),
          Command8(own<tk::Button>("Command8")),
          Command9(own<tk::Button>("Command9")),
          HScroll2(own<tk::ScrollBar>("HScroll2")),
          ColorControl1(own<editor::ColorControl>("ColorControl1")),
          ColorControl2(own<editor::ColorControl>("ColorControl2")) {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(ColorControl1.complete());
        EXPECT_TRUE(ColorControl2.complete());
    }

    std::unique_ptr<mainwindow::COlorMain> window;

    // The window's own control of that name and kind; null when there is none.
    template <typename T>
    T* own(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // A click at a point of the window's client area lands on whatever lies there.
    void clickAt(QPoint windowPoint) {
        QWidget* target = window->childAt(windowPoint);
        if (target == nullptr) {
            target = window.get();
        }
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                          target->mapFrom(window.get(), windowPoint));
    }

    // Types into a box at its caret, one key at a time; "\r" stands for the Enter key.
    static void type(tk::TextBox* box, const QString& keys) {
        box->setFocus(Qt::MouseFocusReason);
        for (const QChar key : keys) {
            if (key == u'\r') {
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                QTest::keyClicks(box, QString(key));
            }
        }
    }

    // Types over the whole of a box's text, as after selecting it with the mouse.
    static void typeOver(tk::TextBox* box, const QString& keys) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        if (keys.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
            return;
        }
        type(box, keys);
    }

    static void press(tk::ScrollBar* slider, Qt::Key key) {
        slider->setFocus(Qt::TabFocusReason);
        QTest::keyClick(slider, key);
    }

    tk::Label* Label1;
    tk::Label* Label2;
    tk::Label* Label3;
    tk::Label* Label4;
    tk::TextBox* Text1;
    tk::TextBox* Text2;
    tk::TextBox* Text3;
    tk::Button* Command1;
    tk::Button* Command2;
    tk::Button* Command3;
    tk::Button* Command4;
    tk::Button* Command5;
    tk::Button* Command6;
    tk::Button* Command7;
    tk::Button* Command8;
    tk::Button* Command9;
    tk::ScrollBar* HScroll2;
    EditorControls ColorControl1;
    EditorControls ColorControl2;
};

}  // namespace test_support
