// What the colour editor tests share: an editor hosted on a shown, active form so that its
// controls take the focus and real mouse and key events, the places of a scroll bar's parts, and
// a watcher that answers the modal boxes the editor opens.
#pragma once

#include "editor/ColorControl.h"
#include "toolkit/Component.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace editor_test {

// The editor's own controls, found by the names a container's stored description uses.
struct Controls {
    explicit Controls(editor::ColorControl* control)
        : Red(control->findChild<tk::ScrollBar*>(QStringLiteral("Red"))),
          green(control->findChild<tk::ScrollBar*>(QStringLiteral("green"))),
          blue(control->findChild<tk::ScrollBar*>(QStringLiteral("blue"))),
          Text1(control->findChild<tk::TextBox*>(QStringLiteral("Text1"))),
          Text2(control->findChild<tk::TextBox*>(QStringLiteral("Text2"))),
          Text3(control->findChild<tk::TextBox*>(QStringLiteral("Text3"))),
          Color(control->findChild<tk::PictureBox*>(QStringLiteral("Color"))) {}

    bool complete() const { return Red && green && blue && Text1 && Text2 && Text3 && Color; }

    tk::ScrollBar* Red;
    tk::ScrollBar* green;
    tk::ScrollBar* blue;
    tk::TextBox* Text1;
    tk::TextBox* Text2;
    tk::TextBox* Text3;
    tk::PictureBox* Color;
};

// An editor created the way the main window creates it (design settings, Initialize, then
// ReadProperties with its stored set) on a form that is shown and active.
struct HostedEditor {
    explicit HostedEditor(const tk::PropertyBag& stored = {})
        : control(tk::hostComponent<editor::ColorControl>(stored, &form)), controls(control) {
        form.resize(control->size() + QSize(20, 20));
        control->move(10, 10);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_TRUE(controls.complete());
    }

    tk::Form form;
    editor::ColorControl* control;
    Controls controls;
};

// Where a scroll bar draws one of its parts (an arrow, the trough either side of the thumb, the
// thumb), in the bar's own coordinates.
inline QRect scrollBarPart(const tk::ScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Sees every message box the application shows, notes what it said, and presses its OK once
// the box's own event loop runs.
class MessageBoxWatcher : public QObject {
public:
    struct Seen {
        QString text;
        QString title;
        QWidget* owner;
        QMessageBox::StandardButtons buttons;
        bool modal;
    };

    MessageBoxWatcher() { qApp->installEventFilter(this); }
    ~MessageBoxWatcher() override { qApp->removeEventFilter(this); }

    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            seen.append({box->text(), box->windowTitle(), box->parentWidget(),
                         box->standardButtons(), box->isModal()});
            QMetaObject::invokeMethod(
                box,
                [box] {
                    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                        QTest::mouseClick(ok, Qt::LeftButton);
                    } else {
                        box->done(0);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace editor_test
