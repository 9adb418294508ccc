#include "toolkit/PictureBox.h"

#include "toolkit/Accessibility.h"
#include "toolkit/ColorValue.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Handler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tk {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), backColor_(kSystemColorWindow) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint, so paintEvent must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installAccessibility();
}

void PictureBox::setBackColor(std::uint32_t value) {
    backColor_ = value;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = resolveColorValue(backColor_, palette());
    painter.fillRect(rect(), colour);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The style's focus frame washes the whole box in the highlight, which changes the colour the
    // swatch shows; a ring at its edge leaves the colour as it is.
    paintFocusRingOnColour(painter, *this, rect(), colour);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (!clicks_.takePress(event, rect())) {
        QWidget::mousePressEvent(event);
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!clicks_.takeRelease(event, rect(), [this] { emit Click(); })) {
        QWidget::mouseReleaseEvent(event);
    }
}

void PictureBox::click() {
    runHandler([this] { emit Click(); });
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // Space on the focused swatch clicks it, so the keyboard reaches what the mouse does.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tk
