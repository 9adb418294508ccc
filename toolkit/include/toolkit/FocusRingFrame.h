// The focus ring for a control whose look the style draws but whose focus it does not show, or
// shows no differently from another state (a dialog's default button is framed as a focused one
// is): a frame just outside the control that draws the ring while the control holds the focus.
// The control itself is painted as before; the frame follows it as it moves, resizes and hides.
#pragma once

#include <QFocusFrame>

namespace tk {

class FocusRingFrame : public QFocusFrame {
    Q_OBJECT
public:
    // The frame is a child of the control's parent and goes with it.
    explicit FocusRingFrame(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tk
