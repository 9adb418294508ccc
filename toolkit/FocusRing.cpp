#include "toolkit/FocusRing.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QWidget>

namespace tk {
namespace {

constexpr int kRingWidth = 2;

}  // namespace

void paintFocusRing(QPainter& painter, const QWidget& control, const QRect& area) {
    if (!control.hasFocus()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // A pen of width 2 is centred on its line: the rectangle one pixel in puts the whole ring
    // inside the area, at every scale.
    painter.setPen(QPen(control.palette().color(QPalette::Highlight), kRingWidth, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter.restore();
}

void paintFocusRingOnColour(QPainter& painter, const QWidget& control, const QRect& area,
                            const QColor& colour) {
    if (!control.hasFocus()) {
        return;
    }
    paintFocusRing(painter, control, area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const bool light = colour.lightnessF() >= 0.5;
    painter.setPen(
        QPen(light ? Qt::black : Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(area).adjusted(2.5, 2.5, -2.5, -2.5));
    painter.restore();
}

}  // namespace tk
