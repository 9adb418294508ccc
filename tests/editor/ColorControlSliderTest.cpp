/*
 * Plays user input on the three colour scroll bars and checks that position, read-out text and
 * swatch colour stay in step. Position p, from 1 to 256, stands for byte p - 1, and the swatch
 * packs red in the low byte, green 8 bits up and blue 16 bits up. The parameterised test makes one
 * move per row on a fresh editor, taking its controls from sliderOf and readoutOf. Two further
 * tests record a whole drag and build a colour from the three sliders together.
 */
#include "EditorHarness.h"
#include "support/ScrollBarParts.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test_support::HostedEditor;
using test_support::scrollBarPart;

enum class Channel { Red, green, blue };

struct UserMove {
    const char* name;
    Channel channel;
    // What the user does to the slider.
    void (*act)(tk::ScrollBar* slider);
    std::int16_t position;
    const char* readout;
    // The whole packed colour; the two channels left alone add nothing, since position 1 is byte
    // 0.
    std::uint32_t swatch;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const UserMove& row, std::ostream* out) {
    *out << row.name;
}

void clickRightArrow(tk::ScrollBar* slider) {
    QTest::mouseClick(slider, Qt::LeftButton, {},
                      scrollBarPart(slider, QStyle::SC_ScrollBarAddLine).center());
}

// The point 4 pixels past the thumb is in the trough only while the thumb has room on its right,
// as at the start. The click moves one page of 8, from 1 to 9.
void clickTroughRightOfThumb(tk::ScrollBar* slider) {
    const QRect thumb = scrollBarPart(slider, QStyle::SC_ScrollBarSlider);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(thumb.right() + 4, thumb.center().y()));
}

void pressEnd(tk::ScrollBar* slider) {
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
}

// Two pages of 8 take a fresh slider from 1 through 9 to 17, which is byte 16.
void pressPageDownTwice(tk::ScrollBar* slider) {
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageDown);
    QTest::keyClick(slider, Qt::Key_PageDown);
}

class ColorControlUserMoveTest : public ::testing::TestWithParam<UserMove> {};

tk::ScrollBar* sliderOf(const test_support::EditorParts& c, Channel channel) {
    switch (channel) {
        case Channel::Red:
            return c.Red;
        case Channel::green:
            return c.green;
        case Channel::blue:
            return c.blue;
    }
    // Reached only by a value outside the enumerators. The test dereferences the result at once,
    // so a new channel needs a case both here and in readoutOf.
    return nullptr;
}

tk::TextBox* readoutOf(const test_support::EditorParts& c, Channel channel) {
    switch (channel) {
        case Channel::Red:
            return c.Text1;
        case Channel::green:
            return c.Text2;
        case Channel::blue:
            return c.Text3;
    }
    return nullptr;
}

// Only the moved slider's read-out is rewritten; the others keep the start text "1".
TEST_P(ColorControlUserMoveTest, SwatchAndOwnReadOutFollowTheSlider) {
    const UserMove& move = GetParam();
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    tk::ScrollBar* slider = sliderOf(c, move.channel);

    move.act(slider);

    EXPECT_EQ(slider->position(), move.position);
    EXPECT_EQ(hosted.control->RGB_color(), move.swatch);
    for (Channel other : {Channel::Red, Channel::green, Channel::blue}) {
        const QString expected =
            other == move.channel ? QString::fromLatin1(move.readout) : QStringLiteral("1");
        EXPECT_EQ(readoutOf(c, other)->text(), expected)
            << readoutOf(c, other)->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    FromTheStart, ColorControlUserMoveTest,
    ::testing::Values(
        // Red 2 is byte 1, and the read-out's "1" now means the byte.
        UserMove{"RedRightArrow", Channel::Red, clickRightArrow, 2, "1", 0x00000001u},
        UserMove{"GreenTroughRightOfThumb", Channel::green, clickTroughRightOfThumb, 9, "8",
                 0x00000800u},
        UserMove{"BlueEndKey", Channel::blue, pressEnd, 256, "255", 0x00FF0000u},
        UserMove{"GreenPageDownTwice", Channel::green, pressPageDownTwice, 17, "16", 0x00001000u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorControlSliderTest, DraggingBlueThumbUpdatesAtEveryPositionUpToTheRightEnd) {
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    // A snapshot taken inside the signal, so the checks after the drag see each moment's values
    // and not just the final ones.
    struct Seen {
        int position;
        QString readout;
        std::uint32_t swatch;
    };
    std::vector<Seen> scrolled;
    // Connected after the editor's own handler, so it sees what that handler left.
    QObject::connect(c.blue, &tk::ScrollBar::Scroll, [&] {
        scrolled.push_back({c.blue->position(), c.Text3->text(), hosted.control->RGB_color()});
    });

    const QPoint start = scrollBarPart(c.blue, QStyle::SC_ScrollBarSlider).center();
    // 40 pixels past the right edge, so the drag ends by asking for more than the maximum and the
    // slider has to stop at 256.
    const int beyondEnd = c.blue->width() + 40;
    QTest::mousePress(c.blue, Qt::LeftButton, {}, start);
    for (int x = start.x() + 7; x < beyondEnd; x += 7) {
        QTest::mouseMove(c.blue, QPoint(x, start.y()));
    }
    QTest::mouseMove(c.blue, QPoint(beyondEnd, start.y()));
    QTest::mouseRelease(c.blue, Qt::LeftButton, {}, QPoint(beyondEnd, start.y()));

    // Several signals show that updates come during the drag and not once at its end; the
    // assertion also keeps back() below off an empty vector.
    ASSERT_GE(scrolled.size(), 5u);
    for (const Seen& seen : scrolled) {
        SCOPED_TRACE(seen.position);
        EXPECT_EQ(seen.readout, QString::number(seen.position - 1));
        // Position 129, for example, gives 128 << 16, or 0x00800000.
        EXPECT_EQ(seen.swatch, static_cast<std::uint32_t>(seen.position - 1) << 16);
    }
    EXPECT_EQ(scrolled.back().position, 256);
    EXPECT_EQ(c.blue->position(), 256);
    EXPECT_EQ(c.Text3->text(), QStringLiteral("255"));
    EXPECT_EQ(hosted.control->RGB_color(), 0x00FF0000u);
    EXPECT_EQ(c.Text1->text(), QStringLiteral("1"));
}

TEST(ColorControlSliderTest, SwatchIsComputedFromAllThreeSliders) {
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    pressEnd(c.Red);
    EXPECT_EQ(hosted.control->RGB_color(), 0x000000FFu);
    pressEnd(c.green);
    EXPECT_EQ(hosted.control->RGB_color(), 0x0000FFFFu);
    pressEnd(c.blue);
    EXPECT_EQ(hosted.control->RGB_color(), 0x00FFFFFFu);
    // Home returns green to position 1, byte 0, and clears just the middle byte. A swatch that
    // merely added bits to the old colour would stay at 0x00FFFFFF.
    c.green->setFocus();
    QTest::keyClick(c.green, Qt::Key_Home);
    EXPECT_EQ(hosted.control->RGB_color(), 0x00FF00FFu);
    EXPECT_EQ(c.Text2->text(), QStringLiteral("0"));
}

}  // namespace
