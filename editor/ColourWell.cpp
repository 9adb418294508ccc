/*
 * Shows one colour as a button that can be clicked, dragged away as a colour, or dropped upon. A
 * press records its position, and later moves measure from it to tell a drag from a click. A
 * dropped colour is only announced by signal: the well keeps its own until setColour() is called.
 */
#include "editor/ColourWell.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace editor {

// HexRgb leaves out any alpha, so a half-transparent orange still reads #FF8000.
QString hexNameOf(const QColor& colour) {
    return colour.name(QColor::HexRgb).toUpper();
}

ColourWell::ColourWell(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void ColourWell::setColour(const QColor& colour) {
    colour_ = colour;
    setAccessibleDescription(hexNameOf(colour));
    update();
}

QSize ColourWell::sizeHint() const {
    const int side = fontMetrics().height() + 6;
    return {side + side / 4, side};
}

void ColourWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Leaves the outermost pixel free: in a well 20 pixels wide the outline runs from 1 to 18. The
    // two-pixel focus ring then covers both that pixel and the outline.
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    painter.fillRect(frame, colour_);
    painter.setPen(palette().color(isDown() ? QPalette::Highlight : QPalette::Dark));
    painter.drawRect(frame);
    // The style's dotted focus frame is lost on a pale colour; the arrows walk a palette, so the
    // well they reach must stand out as the selected cell of a view does.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ColourWell::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier, so it is masked out. Ignoring the event after the
    // click lets it travel on to the parent, where a dialog can press its default button.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ColourWell::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    QAbstractButton::mousePressEvent(event);
}

// A press that moves far enough drags the colour instead of clicking the well.
void ColourWell::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    // The drag takes over the mouse, so the button may see no release. Lifting it first keeps it
    // from staying pressed.
    setDown(false);
    auto* data = new QMimeData;
    data->setColorData(colour_);
    data->setText(hexNameOf(colour_));
    QPixmap look(12, 12);
    look.fill(colour_);
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, and Qt disposes of the drag itself. The text form lets
    // a plain text field accept the colour.
    drag->setMimeData(data);
    drag->setPixmap(look);
    drag->exec(Qt::CopyAction);
}

void ColourWell::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasColor()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

void ColourWell::dropEvent(QDropEvent* event) {
    const QColor dropped = qvariant_cast<QColor>(event->mimeData()->colorData());
    if (!dropped.isValid()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The source may hold the colour in another model such as HSV; listeners receive it as RGB.
    emit colourDropped(dropped.toRgb());
}

}  // namespace editor
