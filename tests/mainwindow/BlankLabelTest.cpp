#include "MainWindowHarness.h"

#include <gtest/gtest.h>

namespace {

using mainwindow_test::WindowUnderTest;

struct ClickPlace {
    const char* name;
    // A point of Label4's rectangle, moved by the offset.
    QPoint (*point)(const QRect& label);
    bool buildsHtml;
};

void PrintTo(const ClickPlace& param, std::ostream* os) {
    *os << param.name;
}

const ClickPlace kPlaces[] = {
    {"Centre", [](const QRect& r) { return r.center(); }, true},
    {"TopLeftCorner", [](const QRect& r) { return r.topLeft(); }, true},
    {"BottomRightCorner", [](const QRect& r) { return r.bottomRight(); }, true},
    {"JustLeft", [](const QRect& r) { return r.topLeft() + QPoint(-1, r.height() / 2); }, false},
    {"JustRight", [](const QRect& r) { return r.topRight() + QPoint(1, r.height() / 2); }, false},
    {"JustAbove", [](const QRect& r) { return r.topLeft() + QPoint(r.width() / 2, -1); }, false},
    {"JustBelow", [](const QRect& r) { return r.bottomLeft() + QPoint(r.width() / 2, 1); }, false},
};

class BlankLabelTest : public ::testing::TestWithParam<ClickPlace> {};

TEST_P(BlankLabelTest, ClickRunsTheHtmlBuildOnlyInsideTheRectangle) {
    const ClickPlace& place = GetParam();
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
    WindowUnderTest::typeOver(w.Text2, QStringLiteral("before"));
    w.clickAt(place.point(w.Label4->geometry()));
    EXPECT_EQ(w.Text2->text(), place.buildsHtml ? QStringLiteral("<font color='#000000'>ab</font>")
                                                : QStringLiteral("before"));
    EXPECT_EQ(w.window->undoSlot(), QString());
    EXPECT_EQ(w.window->redoSlot(), QString());
}

INSTANTIATE_TEST_SUITE_P(Places, BlankLabelTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
