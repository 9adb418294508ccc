/*
 * Lays the toolkit's focus ring over a control from a separate frame. The frame repaints when the
 * control gains or loses focus, because paintFocusRing draws nothing for a control without it.
 */
#include "toolkit/FocusRingFrame.h"

#include "toolkit/FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace tk {

FocusRingFrame::FocusRingFrame(QWidget* control) : QFocusFrame(control) {
    setWidget(control);
}

bool FocusRingFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        update();
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusRingFrame::paintEvent(QPaintEvent*) {
    if (widget() == nullptr) {
        return;
    }
    QPainter painter(this);
    paintFocusRing(painter, *widget(), rect());
}

}  // namespace tk
