/*
 * A horizontal scroll bar that holds its settings to 16 bits, refuses bad values by throwing, and
 * reports movement as two signals: Scroll while the thumb is held, Change for other moves and at
 * the release of a drag that ended elsewhere. The value noted at the press is what the release
 * compares with.
 */
#include "toolkit/ScrollBar.h"

#include "toolkit/Accessibility.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Handler.h"
#include "toolkit/InvalidPropertyValue.h"

#include <QKeyEvent>
#include <QPainter>

#include <limits>
#include <string>

namespace tk {
namespace {

// Accepts -32768 to 32767. Callers check before they touch the bar, so a refused 40000 leaves it
// as it was.
void require16Bit(int value, const char* property) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw InvalidPropertyValue(std::string(property) + " " + std::to_string(value));
    }
}

}  // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, valueChanged would wait for the release and a drag would raise no Scroll.
    setTracking(true);
    installAccessibility();
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::onValueChanged);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { valueAtPress_ = value(); });
    connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::onSliderReleased);
}

void ScrollBar::setMinimum16(int minimum) {
    require16Bit(minimum, "Min");
    // Qt moves the value into the new range: with the value at 5, a minimum of 10 takes it to 10,
    // which raises Change.
    setMinimum(minimum);
}

void ScrollBar::setMaximum16(int maximum) {
    require16Bit(maximum, "Max");
    setMaximum(maximum);
}

void ScrollBar::setSmallChange(int change) {
    require16Bit(change, "SmallChange");
    setSingleStep(change);
}

void ScrollBar::setLargeChange(int change) {
    require16Bit(change, "LargeChange");
    setPageStep(change);
}

void ScrollBar::setPosition(int position) {
    // QAbstractSlider::setValue clamps silently; an assignment out of range must fail instead.
    if (position < minimum() || position > maximum()) {
        throw InvalidPropertyValue("Value " + std::to_string(position));
    }
    setValue(position);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    // QScrollBar inverts its keys (Left adds); a classic bar moves its thumb the arrow's way.
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    event->accept();
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    // Painted after the base class so that the ring lies on top of the bar.
    QPainter painter(this);
    paintFocusRing(painter, *this, rect());
}

void ScrollBar::onValueChanged() {
    // While the thumb is held every position is a Scroll; the Change comes at the release.
    if (isSliderDown()) {
        runHandler([this] { emit Scroll(); });
    } else {
        runHandler([this] { emit Change(); });
    }
}

void ScrollBar::onSliderReleased() {
    // A drag from 10 to 30 and back to 10 raises Scroll on the way but no Change; let go at 30, it
    // raises one.
    if (value() != valueAtPress_) {
        runHandler([this] { emit Change(); });
    }
}

}  // namespace tk
