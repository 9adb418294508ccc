/*
 * Checks a picture box's background colour and clicks, together with the colour values behind
 * them. A value either packs blue, green and red or refers to a system colour, which
 * resolveColorValue looks up in a palette. The painted pixel is compared with that function's
 * result, and separate tests pin the function itself to known colours.
 */
#include "toolkit/ColorValue.h"
#include "toolkit/PictureBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

struct ColorCase {
    const char* name;
    std::uint32_t value;
};

class PictureBoxColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(PictureBoxColorTest, BackgroundReadsBackAsSetAndPaintsItsColour) {
    tk::PictureBox box;
    box.resize(33, 49);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    box.setBackColor(GetParam().value);
    // The value must come back bit for bit, even where it is a reference and painting uses the
    // colour it resolves to.
    EXPECT_EQ(box.backColor(), GetParam().value);
    // The box is 33 by 49, so (16, 24) is its centre pixel, away from any edge.
    const QColor painted = box.grab().toImage().pixelColor(16, 24);
    EXPECT_EQ(painted.rgb(), tk::resolveColorValue(GetParam().value, box.palette()).rgb());
}

INSTANTIATE_TEST_SUITE_P(
    Values, PictureBoxColorTest,
    ::testing::Values(ColorCase{"Black", 0x00000000u}, ColorCase{"Red", 0x000000FFu},
                      ColorCase{"Green", 0x0000FF00u}, ColorCase{"Blue", 0x00FF0000u},
                      ColorCase{"WindowBackground", tk::kSystemColorWindow},
                      ColorCase{"WindowText", tk::kSystemColorWindowText},
                      ColorCase{"ButtonFace", 0x8000000Fu},
                      ColorCase{"UnknownSystemIndex", 0x800000FFu},
                      ColorCase{"TopByteSet", 0xFEFEFEFEu}, ColorCase{"AllBits", 0xFFFFFFFFu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorValueTest, SystemReferencesComeFromThePalette) {
    QPalette palette;
    // Colours unlike those of a usual theme show that the given palette is used, not the
    // application's.
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    EXPECT_EQ(tk::resolveColorValue(tk::kSystemColorWindow, palette), QColor(1, 2, 3));
    EXPECT_EQ(tk::resolveColorValue(tk::kSystemColorWindowText, palette), QColor(4, 5, 6));
    // Red is the lowest byte: 0x00FF8040 splits into blue 0xFF, green 0x80 and red 0x40. The last
    // check packs the same colour back.
    EXPECT_EQ(tk::resolveColorValue(0x00FF8040u, palette), QColor(0x40, 0x80, 0xFF));
    // These two values differ in the top bit alone, which decides whether the low part is an index
    // or a red level.
    EXPECT_TRUE(tk::isSystemColorReference(0x80000005u));
    EXPECT_FALSE(tk::isSystemColorReference(0x00000005u));
    EXPECT_EQ(tk::colorValueOf(QColor(0x40, 0x80, 0xFF)), 0x00FF8040u);
}

TEST(PictureBoxTest, ClickInsideAndFailingHandlerIsContained) {
    tk::PictureBox box;
    box.resize(33, 49);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QSignalSpy clicks(&box, &tk::PictureBox::Click);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(0, 0));
    // This is the last pixel inside the box, opposite the corner clicked before.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(32, 48));
    EXPECT_EQ(clicks.count(), 2);

    QObject::connect(&box, &tk::PictureBox::Click, [] { throw std::runtime_error("handler"); });
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 3);
}

}  // namespace
