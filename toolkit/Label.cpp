/*
 * Shows a caption and raises Click through clicks_; mouse events that clicks_ declines go on to
 * QLabel.
 */
#include "toolkit/Label.h"

#include <QMouseEvent>

namespace tk {

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    // Without this QLabel would guess the format and render a caption holding markup as rich text.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (!clicks_.takePress(event, rect())) {
        QLabel::mousePressEvent(event);
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (!clicks_.takeRelease(event, rect(), [this] { emit Click(); })) {
        QLabel::mouseReleaseEvent(event);
    }
}

}  // namespace tk
