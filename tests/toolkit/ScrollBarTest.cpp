/*
 * Tests a horizontal scroll bar with positions from 1 to 256 by clicking, typing, dragging and
 * assigning. Change reports a settled position and Scroll a position passed during a drag, so the
 * tests count the two apart. A probing subclass finds the drawn parts to click, and the fixture
 * resets range, steps and position before each test.
 */
#include "toolkit/InvalidPropertyValue.h"
#include "toolkit/ScrollBar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <stdexcept>
#include <vector>

namespace {

// A scroll bar that can tell where its arrows, trough and thumb are drawn.
class ProbedScrollBar : public tk::ScrollBar {
public:
    // The style option can be filled only from within a subclass, as initStyleOption is protected.
    // The thumb and trough move with the position, so a rectangle is good just until the next
    // change.
    QRect part(QStyle::SubControl control) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    }
};

class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The range is set before the position, because setPosition refuses a value outside it.
        bar.setMinimum16(1);
        bar.setMaximum16(256);
        bar.setSmallChange(1);
        bar.setLargeChange(8);
        bar.setPosition(1);
        bar.resize(193, 17);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    ProbedScrollBar bar;
};

TEST_F(ScrollBarTest, ArrowTroughAndKeysRaiseChangeWithTheirSteps) {
    QSignalSpy changes(&bar, &tk::ScrollBar::Change);
    QSignalSpy scrolls(&bar, &tk::ScrollBar::Scroll);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.part(QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(bar.position(), 2);
    EXPECT_EQ(changes.count(), 1);

    const QRect thumb = bar.part(QStyle::SC_ScrollBarSlider);
    const QRect trough = bar.part(QStyle::SC_ScrollBarAddPage);
    // The click lands near the trough's far end, well past the thumb, so the position moves by one
    // large change: 2 + 8 = 10.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(trough.right() - 2, trough.center().y()));
    EXPECT_GT(trough.left(), thumb.left());
    EXPECT_EQ(bar.position(), 10);
    EXPECT_EQ(changes.count(), 2);

    bar.setFocus();
    // The keys step from 10 to 9, then to 17, then to the maximum. These three changes bring the
    // count from two to five.
    QTest::keyClick(&bar, Qt::Key_Left);
    EXPECT_EQ(bar.position(), 9);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    EXPECT_EQ(bar.position(), 17);
    QTest::keyClick(&bar, Qt::Key_End);
    EXPECT_EQ(bar.position(), 256);
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(ScrollBarTest, DragRaisesScrollAtEachPositionAndChangeAtTheEnd) {
    std::vector<int> scrolledTo;
    std::vector<int> changedTo;
    QObject::connect(&bar, &tk::ScrollBar::Scroll, [&] { scrolledTo.push_back(bar.position()); });
    QObject::connect(&bar, &tk::ScrollBar::Change, [&] { changedTo.push_back(bar.position()); });

    const QPoint start = bar.part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    // The pointer goes 400 pixels to the right on a bar 193 wide, so the drag must stop at the
    // maximum.
    for (int dx = 10; dx <= 400; dx += 10) {
        QTest::mouseMove(&bar, start + QPoint(dx, 0));
    }
    // With the button still down, the drag has not ended and no Change is due.
    EXPECT_TRUE(changedTo.empty());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start + QPoint(400, 0));

    ASSERT_GE(scrolledTo.size(), 3u);
    EXPECT_TRUE(std::is_sorted(scrolledTo.begin(), scrolledTo.end()));
    EXPECT_EQ(scrolledTo.back(), 256);
    // The whole drag gives one Change, which carries the final position.
    EXPECT_EQ(changedTo, std::vector<int>{256});
}

TEST_F(ScrollBarTest, AssignmentRaisesChangeThatEndsBeforeItReturns) {
    int seenInHandler = 0;
    QObject::connect(&bar, &tk::ScrollBar::Change, [&] { seenInHandler = bar.position(); });

    bar.setPosition(200);
    EXPECT_EQ(seenInHandler, 200);

    QSignalSpy changes(&bar, &tk::ScrollBar::Change);
    bar.setPosition(200);
    EXPECT_EQ(changes.count(), 0) << "assigning the current value raises nothing";
}

TEST_F(ScrollBarTest, OutOfRangeAssignmentsFailAndChangeNothing) {
    bar.setPosition(40);
    // The spy is made after the position is set to 40, so that change is not counted.
    QSignalSpy changes(&bar, &tk::ScrollBar::Change);
    // 0 and 257 are just outside the range of 1 to 256, and 40000 and -40000 do not fit 16 bits
    // either.
    for (int bad : {0, 257, -1, 40000, -40000}) {
        EXPECT_THROW(bar.setPosition(bad), tk::InvalidPropertyValue) << bad;
        EXPECT_EQ(bar.position(), 40) << bad;
    }
    EXPECT_THROW(bar.setMaximum16(40000), tk::InvalidPropertyValue);
    EXPECT_THROW(bar.setMinimum16(-40000), tk::InvalidPropertyValue);
    // A signed 16-bit value runs from -32768 to 32767, so this and the next call are each one step
    // beyond a limit.
    EXPECT_THROW(bar.setSmallChange(32768), tk::InvalidPropertyValue);
    EXPECT_THROW(bar.setLargeChange(-32769), tk::InvalidPropertyValue);
    EXPECT_EQ(bar.maximum16(), 256);
    EXPECT_EQ(bar.minimum16(), 1);
    EXPECT_EQ(bar.smallChange(), 1);
    EXPECT_EQ(bar.largeChange(), 8);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ScrollBarTest, FailingHandlerStopsAtTheHandlerBoundary) {
    QObject::connect(&bar, &tk::ScrollBar::Change, [] { throw std::runtime_error("handler"); });
    // Handlers run before setPosition returns, so an uncaught exception would come out here.
    EXPECT_NO_THROW(bar.setPosition(3));
    EXPECT_EQ(bar.position(), 3);
    // The same handler fails again, this time under a mouse event, and the step from 3 to 4 still
    // stands.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.part(QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(bar.position(), 4);
}

}  // namespace
