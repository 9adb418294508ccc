/*
 * Measures captions in the font each control uses and compares them with the room the control has,
 * so that a longer text or a smaller control shows up as a failure. The results hold only for one
 * font, which the first test therefore pins down.
 */
#include "MainWindowHarness.h"
#include "support/Translated.h"

#include <gtest/gtest.h>
#include <QPlainTextEdit>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace {

using test_support::WindowUnderTest;

void expectButtonFits(const tk::Button* button) {
    const QFontMetrics metrics(button->font());
    const int text = metrics.horizontalAdvance(button->caption());
    QStyleOptionButton option;
    // Copies the button's state, size and font details into the option, but not its caption, which
    // is set separately.
    option.initFrom(button);
    option.text = button->caption();
    QStyle* style = button->style();
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The room the style keeps between a button's edge and its caption.
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    const QString what = button->objectName() + u' ' + button->caption();
    // The caption must fit twice: with the style's margin inside the whole button, and without it
    // inside the contents area. With a margin of 10, an 80 pixel button takes a caption of up to
    // 70.
    EXPECT_LE(text + margin, button->width()) << what.toStdString();
    EXPECT_LE(text, contents.width()) << what.toStdString();
    EXPECT_LE(metrics.height(), contents.height()) << what.toStdString();
}

void expectLabelFits(const tk::Label* label) {
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    const QString what = label->objectName() + u' ' + label->caption();
    EXPECT_LE(metrics.horizontalAdvance(label->caption()), room.width()) << what.toStdString();
    EXPECT_LE(metrics.height(), room.height()) << what.toStdString();
}

TEST(CaptionFitTest, TheFontIsDejaVuSans) {
    WindowUnderTest w;
    // QFontInfo tells which font was really found, where the font itself would only repeat the
    // family asked for.
    EXPECT_EQ(QFontInfo(w.Command5->font()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(w.Label3->font()).family(), QStringLiteral("DejaVu Sans"));
}

TEST(CaptionFitTest, EveryButtonCaptionFitsWithRoomForTheFrame) {
    WindowUnderTest w;
    for (const tk::Button* button : {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5,
                                     w.Command6, w.Command7, w.Command8, w.Command9}) {
        expectButtonFits(button);
    }
    // Switches to the other caption, which has to fit the same button.
    w.click(w.Command5);
    ASSERT_EQ(w.Command5->caption(),
              test_support::translated("mainwindow::COlorMain", "Gradients are ON"));
    expectButtonFits(w.Command5);
}

TEST(CaptionFitTest, EveryLabelCaptionFits) {
    WindowUnderTest w;
    for (const tk::Label* label : {w.Label1, w.Label2, w.Label3}) {
        expectLabelFits(label);
    }
}

TEST(CaptionFitTest, ReadoutsShowThreeDigits) {
    WindowUnderTest w;
    for (tk::TextBox* box : {w.Text3, w.ColorControl1.Text1, w.ColorControl2.Text3}) {
        box->setText(QStringLiteral("255"));
        const QFontMetrics metrics(box->font());
        const auto* edit = box->findChild<QPlainTextEdit*>();
        ASSERT_NE(edit, nullptr);
        const QRect room = edit->viewport()->contentsRect();
        // The document keeps its margin on both sides and it may be a fraction, so it is rounded
        // up before doubling: 4.5 would count as 10.
        const int margin = 2 * static_cast<int>(std::ceil(edit->document()->documentMargin()));
        EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("255")) + margin, room.width())
            << box->objectName().toStdString();
        EXPECT_LE(metrics.height() + margin, room.height()) << box->objectName().toStdString();
    }
}

}  // namespace
