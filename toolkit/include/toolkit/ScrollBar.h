// A horizontal scroll bar with 16-bit properties. Change follows every change of the value, by
// the user (arrow, trough, keyboard, end of a drag) or by an assignment; Scroll comes at each
// thumb position during a drag. An assignment outside minimum..maximum fails with
// InvalidPropertyValue and changes nothing, and a handler it raises ends before it returns.
#pragma once

#include <QScrollBar>

#include <cstdint>

namespace tk {

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    std::int16_t minimum16() const { return static_cast<std::int16_t>(minimum()); }
    std::int16_t maximum16() const { return static_cast<std::int16_t>(maximum()); }
    std::int16_t smallChange() const { return static_cast<std::int16_t>(singleStep()); }
    std::int16_t largeChange() const { return static_cast<std::int16_t>(pageStep()); }
    std::int16_t position() const { return static_cast<std::int16_t>(value()); }

    // Each setter fails with InvalidPropertyValue for a value beyond 16 bits.
    void setMinimum16(int minimum);
    void setMaximum16(int maximum);
    void setSmallChange(int change);
    void setLargeChange(int change);
    // Fails with InvalidPropertyValue outside minimum..maximum. Assigning the current value
    // raises nothing.
    void setPosition(int position);

signals:
    void Change();
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The style marks no focused scroll bar: the bar adds the focus ring itself.
    void paintEvent(QPaintEvent* event) override;

private:
    void onValueChanged();
    void onSliderReleased();

    int valueAtPress_ = 0;
};

}  // namespace tk
