/*
 * Drives a button and a blank label with simulated input and counts their Click signals through
 * QSignalSpy. The button is tested alone, while the label sits on a parent form beside a line
 * edit, so that clicks just outside it and focus moving between siblings can be tried. Mouse and
 * key events go to a shown window, hence the wait for exposure before any input.
 */
#include "toolkit/Button.h"
#include "toolkit/Label.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

TEST(ButtonTest, CaptionReadsBackExactlyAsSet) {
    tk::Button button(QStringLiteral("Build It"));
    // A trailing space, an ampersand, a null string, a no-break space and a line break are what
    // trimming, mnemonic handling or whitespace folding would alter.
    for (const QString& caption :
         {QStringLiteral("Gradients are ON"), QStringLiteral("Gradients are ON "),
          QStringLiteral("<- Sync"), QStringLiteral("a&b"), QString(),
          QStringLiteral("\u00a0x\r\n")}) {
        button.setCaption(caption);
        EXPECT_EQ(button.caption(), caption);
    }
}

TEST(ButtonTest, ClickFollowsMouseAndKeyboardAndContainsFailures) {
    tk::Button button(QStringLiteral("Copy"));
    button.resize(57, 25);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &tk::Button::Click);

    QTest::mouseClick(&button, Qt::LeftButton);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);

    // The spy was connected first, so it counts the third click before this handler throws. An
    // exception that escaped mouseClick would end the test before the last check.
    QObject::connect(&button, &tk::Button::Click, [] { throw std::runtime_error("handler"); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 3);
}

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(300, 100);
        blank.setGeometry(100, 40, 105, 25);
        box.setGeometry(10, 10, 50, 20);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The form is declared first and so destroyed last: its children detach from it in their own
    // destructors, and it never deletes a member.
    QWidget form;
    tk::Label blank{QString(), &form};
    QLineEdit box{&form};
};

TEST_F(LabelTest, BlankLabelTakesClicksOverItsWholeRectangleOnly) {
    QSignalSpy clicks(&blank, &tk::Label::Click);
    // The rectangle is 105 by 25, so its corners run from (0, 0) to (104, 24), the outermost
    // pixels that still belong to the label.
    const QRect inside = blank.rect();
    for (const QPoint& point : {inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                                inside.bottomRight(), inside.center()}) {
        QTest::mouseClick(&blank, Qt::LeftButton, {}, point);
    }
    EXPECT_EQ(clicks.count(), 5);

    const QRect outer = blank.geometry();
    // In form coordinates the label covers x 100 to 204 and y 40 to 64; these points are (99, 40),
    // (205, 65) and (205, 40).
    for (const QPoint& point : {outer.topLeft() - QPoint(1, 0), outer.bottomRight() + QPoint(1, 1),
                                outer.topRight() + QPoint(1, 0)}) {
        QTest::mouseClick(&form, Qt::LeftButton, {}, point);
    }
    EXPECT_EQ(clicks.count(), 5);
}

TEST_F(LabelTest, PressInsideReleaseOutsideIsNoClick) {
    QSignalSpy clicks(&blank, &tk::Label::Click);
    QTest::mousePress(&blank, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&blank, Qt::LeftButton, {}, QPoint(-20, 5));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(LabelTest, LabelNeverTakesTheFocus) {
    box.setFocus();
    QTest::mouseClick(&blank, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(blank.hasFocus());
    EXPECT_EQ(blank.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(blank.caption(), QString());
}

}  // namespace
