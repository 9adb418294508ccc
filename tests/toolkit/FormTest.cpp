#include "toolkit/Form.h"
#include "toolkit/Twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <ostream>

namespace {

struct TwipsCase {
    const char* name;
    int twips;
    int pixels;
};

void PrintTo(const TwipsCase& row, std::ostream* out) {
    *out << row.name;
}

class TwipsTest : public ::testing::TestWithParam<TwipsCase> {};

// Fifteen twips to the pixel on every screen. Fifteen is odd, so no whole number of twips is a
// half pixel: the rows either side of each half show the rounding to nearest.
TEST_P(TwipsTest, FifteenToThePixel) {
    EXPECT_EQ(tk::twipsToPixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Values, TwipsTest,
                         ::testing::Values(TwipsCase{"Zero", 0, 0}, TwipsCase{"OnePixel", 15, 1},
                                           TwipsCase{"ClientWidth", 9060, 604},
                                           TwipsCase{"ClientHeight", 6405, 427},
                                           TwipsCase{"JustBelowAHalf", 7, 0},
                                           TwipsCase{"JustAboveAHalf", 8, 1},
                                           TwipsCase{"JustBelowOneAndAHalf", 22, 1},
                                           TwipsCase{"JustAboveOneAndAHalf", 23, 2},
                                           TwipsCase{"NegativeJustAboveAHalf", -8, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RectCase {
    const char* name;
    int left, top, width, height;
    QRect pixels;
};

void PrintTo(const RectCase& row, std::ostream* out) {
    *out << row.name;
}

class TwipsRectTest : public ::testing::TestWithParam<RectCase> {};

// Each edge is rounded on its own, so a width can come out one pixel more or less than the width
// in twips alone would give.
TEST_P(TwipsRectTest, RoundsEachEdge) {
    const RectCase& c = GetParam();
    EXPECT_EQ(tk::twipsRect(c.left, c.top, c.width, c.height), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TwipsRectTest,
    ::testing::Values(RectCase{"InputBox", 120, 2040, 8895, 1455, QRect(8, 136, 593, 97)},
                      RectCase{"AbutsTheInputBox", 120, 3495, 8895, 100, QRect(8, 233, 593, 7)},
                      RectCase{"WiderThanItsWidth", 7, 7, 7, 8, QRect(0, 0, 1, 1)},
                      RectCase{"NarrowerThanItsWidth", 8, 8, 8, 7, QRect(1, 1, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The design's 9060 by 6405 twips are 604 by 427 pixels whatever dpi the screen reports; a
// high-dpi screen scales the window as a whole through its device pixel ratio.
TEST(FormTest, FixedSingleBorderWithoutMaximiseBox) {
    tk::Form form;
    form.setTitle(QStringLiteral("Quillfen's Tintwright"));
    form.setClientSizeTwips(9060, 6405);
    EXPECT_EQ(form.size(), QSize(604, 427));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the user cannot resize it";

    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.title(), QStringLiteral("Quillfen's Tintwright"));

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const qreal ratio = form.devicePixelRatioF();
    EXPECT_EQ(form.grab().size(), QSize(qRound(604 * ratio), qRound(427 * ratio)));
}

TEST(FormTest, PlacesControlsInTwipsAndCanBeMinimisedAndRestored) {
    tk::Form form;
    form.setClientSizeTwips(9060, 6405);
    QPushButton button(&form);
    form.place(&button, 3360, 3600, 1215, 375);
    EXPECT_EQ(button.geometry(), QRect(224, 240, 81, 25));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.showMinimized();
    EXPECT_TRUE(form.isMinimized());
    form.showNormal();
    EXPECT_FALSE(form.isMinimized());
}

TEST(FormTest, ClosingTheLastFormEndsTheProgram) {
    auto* form = new tk::Form;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // The close arrives from inside the event loop, as the close box's would; the loop ends.
    QMetaObject::invokeMethod(form, &QWidget::close, Qt::QueuedConnection);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(lastClosed.count(), 1);
}

TEST(FormTest, MainFormIsTheOneMadeMainWhileItLives) {
    EXPECT_EQ(tk::Form::mainForm(), nullptr);
    {
        tk::Form form;
        form.makeMainForm();
        EXPECT_EQ(tk::Form::mainForm(), &form);
        EXPECT_EQ(form.ownerHandle(), &form);
    }
    EXPECT_EQ(tk::Form::mainForm(), nullptr);
}

}  // namespace
