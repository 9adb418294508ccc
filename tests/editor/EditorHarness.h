// What the colour editor tests share: an editor hosted on a shown, active form so that its
// controls take the focus and real mouse and key events, and a watcher that answers the modal
// boxes the editor opens.
#pragma once

#include "editor/ColorControl.h"
#include "support/EditorParts.h"
#include "toolkit/Component.h"
#include "toolkit/Form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace test_support {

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
    EditorParts controls;
};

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

}  // namespace test_support
