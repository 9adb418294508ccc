// The focus ring covers exactly the pixels of a rectangle stroked one pixel inside the control's
// edge with a square pen two pixels wide, at every scale and whatever the painter's antialiasing,
// and nothing at all while the control lacks the focus.
#include "toolkit/FocusRing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace {

const QColor kBackground(Qt::white);

// The size is in logical units and rounds up, so a partly covered last pixel keeps its place: 593
// at scale 1.25 is 741.25, which gives 742 pixels.
QImage blank(QSize size, qreal scale) {
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * scale)),
                       static_cast<int>(std::ceil(size.height() * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage has uninitialised pixels; without the fill, two images could differ where
    // nothing was painted.
    image.fill(kBackground);
    return image;
}

// The plain model of the ring: the stroke itself.
QImage strokedRing(QSize size, qreal scale, const QColor& colour) {
    QImage image = blank(size, scale);
    QPainter painter(&image);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen reaches one unit to each side of its path, so a path moved in by one keeps the
    // stroke inside the rectangle. At 5 by 5 that leaves a hole one unit wide, at 4 by 9 none.
    painter.drawRect(QRectF(QRect(QPoint(0, 0), size)).adjusted(1, 1, -1, -1));
    return image;
}

class FocusRingTest : public ::testing::Test {
protected:
    FocusRingTest() {
        window.resize(120, 80);
        control = new QWidget(&window);
        control->setFocusPolicy(Qt::StrongFocus);
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        window.show();
        window.activateWindow();
        // A widget has the keyboard focus only while its window is active, so hasFocus() would
        // stay false without this wait. It is an EXPECT because gtest's ASSERT macros cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QImage ring(QSize size, qreal scale, bool antialiased) {
        QImage image = blank(size, scale);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        tk::paintFocusRing(painter, *control, QRect(QPoint(0, 0), size));
        // The painter's hint must come back as it was set, whatever the ring needed while
        // painting.
        EXPECT_EQ(painter.testRenderHint(QPainter::Antialiasing), antialiased);
        return image;
    }

    QWidget window;
    QWidget* control = nullptr;
    QWidget* other = nullptr;
};

TEST_F(FocusRingTest, CoversThePixelsOfTheTwoPixelStrokeAtEveryScale) {
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    const QColor highlight = control->palette().color(QPalette::Highlight);
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const QSize size : {QSize(593, 153), QSize(31, 19), QSize(5, 5), QSize(4, 9)}) {
            // The model is stroked without antialiasing, so both settings must give the same
            // hard-edged pixels.
            for (const bool antialiased : {false, true}) {
                EXPECT_EQ(ring(size, scale, antialiased), strokedRing(size, scale, highlight))
                    << "scale " << scale << ", " << size.width() << " x " << size.height()
                    << (antialiased ? ", antialiased" : "");
            }
        }
    }
}

TEST_F(FocusRingTest, PaintsNothingWithoutTheFocus) {
    other->setFocus();
    ASSERT_FALSE(control->hasFocus());
    EXPECT_EQ(ring(QSize(31, 19), 1.0, false), blank(QSize(31, 19), 1.0));
}

}  // namespace
