#include "EditorHarness.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using test_support::HostedEditor;

// The whole text arrives at once, as when the user selects the read-out's text and pastes over
// it with the keyboard: Ctrl+V, whose key releases are what the editor reacts to. An empty text
// is the selection deleted.
void enterWhole(tk::TextBox* readout, const QString& text) {
    readout->setFocus();
    readout->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(readout, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(readout, Qt::Key_V, Qt::ControlModifier);
}

struct TypedText {
    const char* name;
    const char* text;
    std::int16_t redBefore;
    std::int16_t redAfter;
    const char* text1After;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const TypedText& row, std::ostream* out) {
    *out << row.name;
}

class ColorControlTypedTextTest : public ::testing::TestWithParam<TypedText> {};

TEST_P(ColorControlTypedTextTest, Text1FeedsRed) {
    const TypedText& typed = GetParam();
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    if (typed.redBefore != 1) {
        hosted.control->setRGB_red(typed.redBefore);
    }
    const std::uint32_t swatchBefore = hosted.control->RGB_color();
    ASSERT_EQ(c.Text1->text(),
              typed.redBefore == 1 ? QStringLiteral("1") : QString::number(typed.redBefore - 1));

    enterWhole(c.Text1, QString::fromUtf8(typed.text));

    EXPECT_EQ(c.Red->position(), typed.redAfter);
    EXPECT_EQ(c.Text1->text(), QString::fromUtf8(typed.text1After));
    if (typed.redAfter == typed.redBefore) {
        EXPECT_EQ(hosted.control->RGB_color(), swatchBefore);
    } else {
        EXPECT_EQ(hosted.control->RGB_color(), static_cast<std::uint32_t>(typed.redAfter - 1));
    }
    EXPECT_EQ(c.green->position(), 1);
    EXPECT_EQ(c.blue->position(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    FromTheStart, ColorControlTypedTextTest,
    ::testing::Values(
        TypedText{"Zero", "0", 1, 1, "0"}, TypedText{"Top", "255", 1, 256, "255"},
        TypedText{"PastTheTop", "256", 1, 1, "256"}, TypedText{"Hex", "&HFF", 1, 256, "255"},
        TypedText{"LowerCaseHex", "&hff", 1, 256, "255"}, TypedText{"Octal", "&O17", 1, 16, "15"},
        TypedText{"LeadingBlank", " 12", 1, 13, "12"}, TypedText{"BlankInside", "1 2", 1, 13, "12"},
        TypedText{"TrailingLetters", "12abc", 1, 13, "12"},
        TypedText{"HalfRoundsToEvenDown", "2.5", 1, 4, "3"},
        TypedText{"HalfRoundsToEvenUp", "3.5", 1, 4, "3"},
        TypedText{"HalfAboveZero", "0.5", 1, 2, "1"}, TypedText{"BelowHalf", "0.4", 1, 1, "0.4"},
        TypedText{"HalfBelowTheTop", "255.5", 1, 256, "255"},
        TypedText{"Negative", "-5", 1, 1, "-5"}, TypedText{"NoNumber", "abc", 1, 1, "abc"},
        TypedText{"Exponent", "1e3", 1, 1, "1e3"}, TypedText{"SmallExponent", "1.2E1", 1, 13, "12"},
        TypedText{"Empty", "", 1, 1, ""},
        // Between 255.5 and 256 the slider would be asked for 257: refused, as
        // 256 is.
        TypedText{"JustBelow256", "255.7", 1, 1, "255.7"},
        TypedText{"JustBelow256AtTheTop", "255.7", 256, 256, "255.7"}),
    [](const auto& info) { return std::string(info.param.name); });

// When the slider already has the value asked for, nothing runs and the text stays as typed.
INSTANTIATE_TEST_SUITE_P(
    WithRedAlreadySet, ColorControlTypedTextTest,
    ::testing::Values(TypedText{"SameValueKeepsTheText", "12abc", 13, 13, "12abc"},
                      TypedText{"SameValueAsHex", "&HC", 13, 13, "&HC"},
                      TypedText{"BelowHalfGoesToByteZero", "0.4", 5, 1, "0"},
                      TypedText{"TopAlreadyThere", "255.5", 256, 256, "255.5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorControlTypedEntryTest, TypingKeyByKeyFollowsEveryIntermediateNumber) {
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    c.Text1->setFocus();
    c.Text1->selectAll();

    struct Step {
        char key;
        std::int16_t red;
        const char* text1;
    };
    // Once the text is &HF it reads 15, and the rewrite to "15" means the last F lands after it.
    const Step steps[] = {{'&', 1, "&"}, {'H', 1, "&H"}, {'F', 16, "15"}, {'F', 16, "15F"}};
    for (const Step& step : steps) {
        QTest::keyClick(c.Text1, step.key);
        EXPECT_EQ(c.Red->position(), step.red) << step.text1;
        EXPECT_EQ(c.Text1->text(), QString::fromLatin1(step.text1));
    }
    EXPECT_EQ(hosted.control->RGB_color(), 15u);
}

struct AnyKey {
    const char* name;
    Qt::Key key;
};

void PrintTo(const AnyKey& row, std::ostream* out) {
    *out << row.name;
}

class ColorControlAnyKeyTest : public ::testing::TestWithParam<AnyKey> {};

// The start text "1" reads as 1, while the slider's 1 is byte 0: the first key release of any
// kind in the read-out moves the slider to 2.
TEST_P(ColorControlAnyKeyTest, ReleaseInTheStartTextMovesTheSlider) {
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    c.Text2->setFocus();
    QTest::keyClick(c.Text2, GetParam().key);
    EXPECT_EQ(c.green->position(), 2);
    EXPECT_EQ(c.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(hosted.control->RGB_color(), 0x00000100u);
    EXPECT_EQ(c.Red->position(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ColorControlAnyKeyTest,
                         ::testing::Values(AnyKey{"RightArrow", Qt::Key_Right},
                                           AnyKey{"Shift", Qt::Key_Shift},
                                           AnyKey{"F5", Qt::Key_F5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The release of Ctrl+A in a fresh read-out moves the slider from byte 0 to 1, whose text "1" is
// already shown: the read-out keeps its selection, and what the user types next replaces it.
TEST(ColorControlTypedEntryTest, SelectAllInTheStartTextSurvivesTheSliderMove) {
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    c.Text2->setFocus();

    QTest::keyClick(c.Text2, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(c.green->position(), 2);
    EXPECT_EQ(c.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(c.Text2->selStart(), 0);
    EXPECT_EQ(c.Text2->selLength(), 1);

    QTest::keyClicks(c.Text2, QStringLiteral("200"));
    EXPECT_EQ(c.Text2->text(), QStringLiteral("200"));
    EXPECT_EQ(c.green->position(), 201);
    EXPECT_EQ(hosted.control->RGB_color(), 0x0000C800u);
}

// A rewrite to the text already shown leaves the caret where the user put it.
TEST(ColorControlTypedEntryTest, CaretStaysWhereTheTextIsAlreadyTheByte) {
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    c.Text1->setFocus();
    QTest::keyClick(c.Text1, Qt::Key_Home);
    EXPECT_EQ(c.Red->position(), 2);
    EXPECT_EQ(c.Text1->selStart(), 0);
    EXPECT_EQ(c.Text1->selLength(), 0);

    QTest::keyClick(c.Text1, Qt::Key_4);
    EXPECT_EQ(c.Text1->text(), QStringLiteral("41"));
    EXPECT_EQ(c.Red->position(), 42);
    EXPECT_EQ(c.Text1->selStart(), 1);
}

TEST(ColorControlTypedEntryTest, TextChangedWithoutAKeyReachesTheSliderAtTheNextRelease) {
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    c.Text3->setText(QStringLiteral("40"));
    EXPECT_EQ(c.blue->position(), 1);
    EXPECT_EQ(hosted.control->RGB_color(), 0u);

    c.Text3->setFocus();
    QTest::keyClick(c.Text3, Qt::Key_End);
    EXPECT_EQ(c.blue->position(), 41);
    EXPECT_EQ(hosted.control->RGB_color(), 0x00280000u);
}

TEST(ColorControlTypedEntryTest, EachReadOutFeedsOnlyItsOwnSlider) {
    HostedEditor hosted;
    const test_support::EditorParts& c = hosted.controls;
    enterWhole(c.Text2, QStringLiteral("128"));
    enterWhole(c.Text3, QStringLiteral("7"));
    EXPECT_EQ(c.Red->position(), 1);
    EXPECT_EQ(c.green->position(), 129);
    EXPECT_EQ(c.blue->position(), 8);
    EXPECT_EQ(hosted.control->RGB_color(), 0x00078000u);
    EXPECT_EQ(c.Text1->text(), QStringLiteral("1"));
}

}  // namespace
