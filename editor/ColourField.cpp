/*
 * Draws two surfaces for choosing a colour: a field with hue across and saturation up, and a strip
 * for the value. Mouse, keyboard and assistive technology all end in pick(), which stores the
 * colour through setColour(), repaints, announces the change and then emits picked. Calling
 * setColour() directly does the same without the signal. Both widgets hold a whole Hsv although a
 * pick changes only their own part of it, and neither updates the other, so code that shows both
 * has to carry a pick across with setColour(). The conversions between pixels and colour values,
 * and their clamping, come from the HsvGeometry functions.
 */
#include "editor/ColourField.h"

#include "toolkit/FocusRing.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace editor {
namespace {

// The frame and the room the focus ring takes around each surface.
constexpr int kMargin = 3;
// Shift with an arrow key moves ten steps at once; Page Up and Page Down do on the strip.
constexpr int kLongStep = 10;

QColor qColourOf(Hsv colour) {
    const RgbBytes rgb = rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

int stepOf(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::ShiftModifier) ? kLongStep : 1;
}

// Both surfaces are sliders to assistive technology. The field has two values; the hue is the
// one it reads and sets, and its value text names both.
class HueSaturationAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit HueSaturationAccessible(HueSaturationField* field)
        : QAccessibleWidget(field, QAccessible::Slider) {}

    // The value interface is a second base class, so its part of the object lies at another
    // address than the first. The static_cast has to adjust the pointer before it turns into
    // void*, or the caller would use the wrong virtual table.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            return QCoreApplication::translate("editor::HueSaturationField",
                                               "hue %1, saturation %2")
                .arg(field()->colour().hue)
                .arg(field()->colour().saturation);
        }
        return QAccessibleWidget::text(which);
    }
    QVariant currentValue() const override { return field()->colour().hue; }
    QVariant maximumValue() const override { return 359; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
    // Only the hue is replaced; the saturation is read back so that it survives.
    // pickHueSaturation() clamps the number, so 400 becomes 359, and emits picked as a mouse pick
    // does.
    void setCurrentValue(const QVariant& value) override {
        const Hsv now = field()->colour();
        field()->pickHueSaturation(value.toInt(), now.saturation);
    }

private:
    // The cast is unchecked and relies on surfaceInterface() creating this class for a
    // HueSaturationField alone.
    HueSaturationField* field() const { return static_cast<HueSaturationField*>(widget()); }
};

// The strip has one number, so its value text and its slider position are both the plain 0 to 255.
// Setting it goes through pickValue(), which clamps and emits picked.
class ValueStripAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueStripAccessible(ValueStrip* strip)
        : QAccessibleWidget(strip, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            return QString::number(strip()->colour().value);
        }
        return QAccessibleWidget::text(which);
    }
    QVariant currentValue() const override { return strip()->colour().value; }
    QVariant maximumValue() const override { return 255; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant& value) override { strip()->pickValue(value.toInt()); }

private:
    ValueStrip* strip() const { return static_cast<ValueStrip*>(widget()); }
};

// Qt passes the class name from the object's meta-object, so these strings must match the names
// with their namespace; after a rename the widget would lose its slider interface without any
// error. Returning nullptr leaves other classes to other factories.
QAccessibleInterface* surfaceInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("editor::HueSaturationField")) {
        return new HueSaturationAccessible(static_cast<HueSaturationField*>(object));
    }
    if (className == QLatin1String("editor::ValueStrip")) {
        return new ValueStripAccessible(static_cast<ValueStrip*>(object));
    }
    return nullptr;
}

// Both constructors call this; the static local runs the lambda on the first call only, so the
// factory is registered once however many widgets are made.
void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&surfaceInterface);
        return true;
    }();
    static_cast<void>(installed);
}

void tellValueChanged(QWidget* widget, int value) {
    QAccessibleValueChangeEvent changed(widget, value);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace

HueSaturationField::HueSaturationField(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
    installAccessibility();
}

// Does not emit picked, so a receiver of that signal can call this without starting a loop. The
// announced number is the hue, the same one the accessible interface gives as its current value.
void HueSaturationField::setColour(Hsv colour) {
    colour_ = colour;
    update();
    tellValueChanged(this, colour.hue);
}

// A step of zero leaves the numbers alone apart from clamping them, hue to 0..359 and saturation
// to 0..255.
void HueSaturationField::pickHueSaturation(int hue, int saturation) {
    pick(steppedHueSaturation({hue, saturation, colour_.value}, 0, 0));
}

QSize HueSaturationField::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 12, unit * 10};
}

QRect HueSaturationField::field() const {
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

// The picture depends on the size alone because it is drawn at full value, 255, so a change of
// colour needs no new picture and painting only copies it. The size is kept to at least 1 by 1,
// since a widget smaller than its margins would otherwise give a null image.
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
    // A one-pixel outline extends one pixel past the rectangle's width and height, so this shift
    // puts it just outside the picture on all four sides.
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    const FieldPoint at =
        pointOfHueSaturation(colour_.hue, colour_.saturation, area.width(), area.height());
    const QPoint centre = area.topLeft() + QPoint(at.x, at.y);
    // At hue 0 the centre is on the left edge and an arm reaches outside the picture; the clip
    // keeps it off the frame. The clip must go again before the focus ring, which is drawn around
    // the whole widget. The arms start two pixels from the centre, leaving the chosen spot
    // visible.
    painter.setClipRect(area);
    painter.setPen(QPen(Qt::black, 2));
    constexpr int kArm = 6;
    painter.drawLine(centre - QPoint(kArm, 0), centre - QPoint(2, 0));
    painter.drawLine(centre + QPoint(2, 0), centre + QPoint(kArm, 0));
    painter.drawLine(centre - QPoint(0, kArm), centre - QPoint(0, 2));
    painter.drawLine(centre + QPoint(0, 2), centre + QPoint(0, kArm));
    painter.setClipping(false);
    // The style's focus frame would wash the colours in the highlight; the ring stays outside them.
    tk::paintFocusRing(painter, *this, rect());
}

void HueSaturationField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pickAt(event->position().toPoint());
}

void HueSaturationField::mouseMoveEvent(QMouseEvent* event) {
    // A move event has no button of its own, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    pickAt(event->position().toPoint());
}

// The point may lie outside the picture, as in a drag that leaves the widget: hueSaturationAt()
// clamps it to the nearest edge. The value is passed through unchanged.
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
            // The base class ignores the key, which lets it travel on to the parent, such as a
            // dialog waiting for Escape.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

// The colour is stored before the signal goes out, so receivers find the widget already up to
// date. The signal is sent even if a key at the edge changed nothing.
void HueSaturationField::pick(Hsv colour) {
    setColour(colour);
    emit picked(colour.hue, colour.saturation);
}

ValueStrip::ValueStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    installAccessibility();
}

void ValueStrip::setColour(Hsv colour) {
    colour_ = colour;
    update();
    tellValueChanged(this, colour.value);
}

void ValueStrip::pickValue(int value) {
    pick(steppedValue(value, 0));
}

// The same ten font heights as the field's hint, so the two match when laid out side by side.
QSize ValueStrip::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 2, unit * 10};
}

// With a width of 30 the strip runs from x = 3 to x = 16, leaving the rest for the arrow and the
// margin.
QRect ValueStrip::strip() const {
    // The right third holds the marker.
    return rect().adjusted(kMargin, kMargin, -kMargin - width() / 3, -kMargin);
}

void ValueStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = strip();
    // The rows are computed at each paint because they depend on the current hue and saturation;
    // the top row has value 255 and the bottom one 0.
    for (int y = 0; y < area.height(); ++y) {
        const Hsv here{colour_.hue, colour_.saturation, valueAt(y, area.height())};
        painter.fillRect(area.left(), area.top() + y, area.width(), 1, qColourOf(here));
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    const int y = area.top() + yOfValue(colour_.value, area.height());
    const int left = area.right() + 2;
    // Half the arrow's height, and half its length too. For a width of 30, left is 18 and size is
    // (30 - 18 - 3) / 2 = 4, so the tip is at x = 18 and the base at x = 26.
    const int size = (width() - left - kMargin) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    const QPoint arrow[] = {{left, y}, {left + 2 * size, y - size}, {left + 2 * size, y + size}};
    painter.drawPolygon(arrow, 3);
    // The style's focus frame would wash the colours in the highlight; the ring stays outside them.
    tk::paintFocusRing(painter, *this, rect());
}

void ValueStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only the height of the click counts, so pressing beside the strip, on the arrow, picks as
    // well. valueAt() clamps a y above or below the strip to 255 or 0.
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

// Takes a value already within 0..255: valueAt() and steppedValue(), which supply it, both clamp.
void ValueStrip::pick(int value) {
    setColour({colour_.hue, colour_.saturation, value});
    emit picked(value);
}

}  // namespace editor
