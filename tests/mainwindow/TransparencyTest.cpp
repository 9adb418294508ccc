/*
 * Checks how the transparency scroll bar's position becomes an alpha index and how its read-out
 * follows the bar. The mapping is tested as a plain function, without a window. The other tests
 * move the real bar by keys and by dragging, and compare the read-out with the position after each
 * move.
 */
#include "MainWindowHarness.h"

#include "mainwindow/AlphaIndex.h"
#include "support/ScrollBarParts.h"

#include <gtest/gtest.h>

#include <QStyle>

#include <cstdint>

namespace {

using test_support::WindowUnderTest;

struct Mapping {
    std::int16_t position;
    std::int16_t index;
};

TEST(AlphaIndexTest, PositionZeroWritesAlpha00LikePositionOne) {
    const Mapping mappings[] = {{0, 1}, {1, 1}, {2, 2}, {128, 128}, {254, 254}, {255, 255}};
    for (const Mapping& mapping : mappings) {
        EXPECT_EQ(mainwindow::alphaIndexForPosition(mapping.position), mapping.index)
            << "position " << mapping.position;
    }
}

struct KeyStep {
    Qt::Key key;
    int position;
};

TEST(TransparencyReadoutTest, ShowsThePositionAfterEveryKey) {
    WindowUnderTest w;
    // The steps build on each other from the opening position 1: Right gives 2, a page of 5 gives
    // 7, and Right at 255 or Left at 0 stays put.
    const KeyStep steps[] = {{Qt::Key_Right, 2},   {Qt::Key_PageDown, 7}, {Qt::Key_End, 255},
                             {Qt::Key_Right, 255}, {Qt::Key_Left, 254},   {Qt::Key_PageUp, 249},
                             {Qt::Key_Home, 0},    {Qt::Key_Left, 0},     {Qt::Key_Right, 1}};
    for (const KeyStep& step : steps) {
        WindowUnderTest::press(w.HScroll2, step.key);
        EXPECT_EQ(w.HScroll2->position(), step.position);
        EXPECT_EQ(w.Text3->text(), QString::number(step.position)) << "key " << step.key;
    }
    // Moving the bar alone must not write any output.
    EXPECT_EQ(w.Text2->text(), QString());
}

TEST(TransparencyReadoutTest, FollowsTheThumbWhileItIsDragged) {
    WindowUnderTest w;
    const QPoint grip =
        test_support::scrollBarPart(w.HScroll2, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(w.HScroll2, Qt::LeftButton, Qt::NoModifier, grip);
    QString lastShown = w.Text3->text();
    int changes = 0;
    // Offsets are measured from the first grip point, not from the last move, so the thumb travels
    // 64 pixels in eight moves. More than four of them must change the read-out, which leaves room
    // for moves too small to reach a new position.
    for (int dx = 8; dx <= 64; dx += 8) {
        QTest::mouseMove(w.HScroll2, grip + QPoint(dx, 0));
        ASSERT_TRUE(w.HScroll2->isSliderDown());
        EXPECT_EQ(w.Text3->text(), QString::number(w.HScroll2->position()));
        changes += w.Text3->text() != lastShown ? 1 : 0;
        lastShown = w.Text3->text();
    }
    EXPECT_GT(changes, 4) << "the read-out moved with the thumb";
    QTest::mouseRelease(w.HScroll2, Qt::LeftButton, Qt::NoModifier, grip + QPoint(64, 0));
    EXPECT_GT(w.HScroll2->position(), 1);
    EXPECT_EQ(w.Text3->text(), QString::number(w.HScroll2->position()));
}

}  // namespace
