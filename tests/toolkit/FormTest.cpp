#include "toolkit/Form.h"
#include "toolkit/Twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

struct TwipsCase {
    const char* name;
    int twips;
    double dpi;
    int pixels;
};

class TwipsTest : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsTest, ConvertsThroughTheLogicalDpi) {
    EXPECT_EQ(tk::twipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Values, TwipsTest,
                         ::testing::Values(TwipsCase{"OnePixel", 15, 96, 1},
                                           TwipsCase{"ClientWidth", 9060, 96, 604},
                                           TwipsCase{"ClientHeight", 6405, 96, 427},
                                           TwipsCase{"HalfPixelToEven", 7, 96, 0},
                                           TwipsCase{"HighDpi", 9060, 144, 906},
                                           TwipsCase{"Zero", 0, 96, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwipsTest, AbuttingRectanglesAbutInPixels) {
    const QRect left = tk::twipsRect(120, 2040, 8895, 1455, 96);
    const QRect below = tk::twipsRect(120, 3495, 8895, 100, 96);
    EXPECT_EQ(left.bottom() + 1, below.top());
    EXPECT_FLOAT_EQ(tk::twipsPerPixel(96), 15.0f);
}

TEST(FormTest, FixedSingleBorderWithoutMaximiseBox) {
    tk::Form form;
    form.setTitle(QStringLiteral("Quillfen's Tintwright"));
    form.setClientSizeTwips(9060, 6405);
    const double dpi = form.logicalDpi();
    EXPECT_EQ(form.size(), QSize(tk::twipsToPixels(9060, dpi), tk::twipsToPixels(6405, dpi)));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the user cannot resize it";

    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.title(), QStringLiteral("Quillfen's Tintwright"));
}

TEST(FormTest, PlacesControlsInTwipsAndCanBeMinimisedAndRestored) {
    tk::Form form;
    form.setClientSizeTwips(9060, 6405);
    QPushButton button(&form);
    form.place(&button, 3360, 3600, 1215, 375);
    const double dpi = form.logicalDpi();
    EXPECT_EQ(button.geometry(), tk::twipsRect(3360, 3600, 1215, 375, dpi));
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
