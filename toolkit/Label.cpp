#include "toolkit/Label.h"

#include "toolkit/Handler.h"

#include <QMouseEvent>

namespace tk {

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedInside_ = rect().contains(event->position().toPoint());
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const bool click = pressedInside_ && rect().contains(event->position().toPoint());
        pressedInside_ = false;
        event->accept();
        if (click) {
            runHandler([this] { emit Click(); });
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace tk
