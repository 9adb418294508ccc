// Where a scroll bar draws one of its parts (an arrow, the trough either side of the thumb, the
// thumb), in the bar's own coordinates, so a test can click or drag it as a user does.
#pragma once

#include "toolkit/ScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace test_support {

inline QRect scrollBarPart(const tk::ScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

}  // namespace test_support
