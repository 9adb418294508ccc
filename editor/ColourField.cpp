#include "editor/ColourField.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace editor {
namespace {

// The frame and the room the focus rectangle takes around each surface.
constexpr int kMargin = 3;
// Shift with an arrow key moves ten steps at once; Page Up and Page Down do on the strip.
constexpr int kLongStep = 10;

QColor qColourOf(Hsv colour) {
    const RgbBytes rgb = rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void drawFocus(QWidget* widget, QPainter& painter) {
    if (!widget->hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = widget->rect();
    option.backgroundColor = widget->palette().color(QPalette::Window);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

int stepOf(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::ShiftModifier) ? kLongStep : 1;
}

}  // namespace

HueSaturationField::HueSaturationField(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
}

void HueSaturationField::setColour(Hsv colour) {
    colour_ = colour;
    update();
}

QSize HueSaturationField::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 12, unit * 10};
}

QRect HueSaturationField::field() const {
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

void HueSaturationField::resizeEvent(QResizeEvent*) {
    const QRect area = field();
    picture_ = QImage(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    for (int y = 0; y < picture_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        for (int x = 0; x < picture_.width(); ++x) {
            const Hsv here = hueSaturationAt({x, y}, picture_.width(), picture_.height(), 255);
            const RgbBytes rgb = rgbOf(here);
            line[x] = qRgb(rgb.red, rgb.green, rgb.blue);
        }
    }
}

void HueSaturationField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = field();
    painter.drawImage(area.topLeft(), picture_);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    const FieldPoint at =
        pointOfHueSaturation(colour_.hue, colour_.saturation, area.width(), area.height());
    const QPoint centre = area.topLeft() + QPoint(at.x, at.y);
    painter.setClipRect(area);
    painter.setPen(QPen(Qt::black, 2));
    constexpr int kArm = 6;
    painter.drawLine(centre - QPoint(kArm, 0), centre - QPoint(2, 0));
    painter.drawLine(centre + QPoint(2, 0), centre + QPoint(kArm, 0));
    painter.drawLine(centre - QPoint(0, kArm), centre - QPoint(0, 2));
    painter.drawLine(centre + QPoint(0, 2), centre + QPoint(0, kArm));
    painter.setClipping(false);
    drawFocus(this, painter);
}

void HueSaturationField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pickAt(event->position().toPoint());
}

void HueSaturationField::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    pickAt(event->position().toPoint());
}

void HueSaturationField::pickAt(QPoint point) {
    const QRect area = field();
    const QPoint inside = point - area.topLeft();
    pick(hueSaturationAt({inside.x(), inside.y()}, area.width(), area.height(), colour_.value));
}

void HueSaturationField::keyPressEvent(QKeyEvent* event) {
    const int step = stepOf(*event);
    switch (event->key()) {
        case Qt::Key_Left:
            pick(steppedHueSaturation(colour_, -step, 0));
            break;
        case Qt::Key_Right:
            pick(steppedHueSaturation(colour_, step, 0));
            break;
        case Qt::Key_Up:
            pick(steppedHueSaturation(colour_, 0, step));
            break;
        case Qt::Key_Down:
            pick(steppedHueSaturation(colour_, 0, -step));
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void HueSaturationField::pick(Hsv colour) {
    setColour(colour);
    emit picked(colour.hue, colour.saturation);
}

ValueStrip::ValueStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void ValueStrip::setColour(Hsv colour) {
    colour_ = colour;
    update();
}

QSize ValueStrip::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 2, unit * 10};
}

QRect ValueStrip::strip() const {
    // The right third holds the marker.
    return rect().adjusted(kMargin, kMargin, -kMargin - width() / 3, -kMargin);
}

void ValueStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = strip();
    for (int y = 0; y < area.height(); ++y) {
        const Hsv here{colour_.hue, colour_.saturation, valueAt(y, area.height())};
        painter.fillRect(area.left(), area.top() + y, area.width(), 1, qColourOf(here));
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    const int y = area.top() + yOfValue(colour_.value, area.height());
    const int left = area.right() + 2;
    const int size = (width() - left - kMargin) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    const QPoint arrow[] = {{left, y}, {left + 2 * size, y - size}, {left + 2 * size, y + size}};
    painter.drawPolygon(arrow, 3);
    drawFocus(this, painter);
}

void ValueStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pick(valueAt(event->position().toPoint().y() - strip().top(), strip().height()));
}

void ValueStrip::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    pick(valueAt(event->position().toPoint().y() - strip().top(), strip().height()));
}

void ValueStrip::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            pick(steppedValue(colour_.value, stepOf(*event)));
            break;
        case Qt::Key_Down:
            pick(steppedValue(colour_.value, -stepOf(*event)));
            break;
        case Qt::Key_PageUp:
            pick(steppedValue(colour_.value, kLongStep));
            break;
        case Qt::Key_PageDown:
            pick(steppedValue(colour_.value, -kLongStep));
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void ValueStrip::pick(int value) {
    setColour({colour_.hue, colour_.saturation, value});
    emit picked(value);
}

}  // namespace editor
