/*
 * Draws a focusable colour swatch and raises Click from the mouse, Space or a call to click(). The
 * colour stays a raw number and is resolved at each paint, so a system colour follows the palette.
 * Mouse events go to clicks_ first and to QWidget if declined.
 */
#include "toolkit/PictureBox.h"

#include "toolkit/Accessibility.h"
#include "toolkit/ColorValue.h"
#include "toolkit/Handler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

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
    painter.fillRect(rect(), resolveColorValue(backColor_, palette()));
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel past its rectangle's width and height: for a 20 by 20
    // box, 19 by 19 covers pixels 0 to 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        option.backgroundColor = resolveColorValue(backColor_, palette());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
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
