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
    if (clicks_.press(*event, rect())) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    bool clicked = false;
    if (clicks_.release(*event, rect(), clicked)) {
        event->accept();
        if (clicked) {
            runHandler([this] { emit Click(); });
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace tk
