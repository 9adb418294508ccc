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

// The ring is four filled bands rather than the stroke of a pen two pixels wide: the same pixels
// at every scale, without the stroker's work on each paint of a control that holds the focus (a
// text box is painted on every scroll).
void paintFocusRing(QPainter& painter, const QWidget& control, const QRect& area) {
    if (!control.hasFocus()) {
        return;
    }
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = control.palette().color(QPalette::Highlight);
    const QRectF edge(area);
    const qreal across = edge.height() - 2 * kRingWidth;
    painter.fillRect(QRectF(edge.left(), edge.top(), edge.width(), kRingWidth), colour);
    painter.fillRect(QRectF(edge.left(), edge.bottom() - kRingWidth, edge.width(), kRingWidth),
                     colour);
    painter.fillRect(QRectF(edge.left(), edge.top() + kRingWidth, kRingWidth, across), colour);
    painter.fillRect(QRectF(edge.right() - kRingWidth, edge.top() + kRingWidth, kRingWidth, across),
                     colour);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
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
