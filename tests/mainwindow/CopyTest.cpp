/*
 * Runs each row of a table through one round: type the input into Text1, build with Command1
 * (after Command5 for gradients), then click Command9. The click must put all of Text2 on the
 * clipboard as plain text with no HTML, and leave Text2 focused, fully selected and unchanged. The
 * undo and redo slots must still be empty afterwards.
 */
#include "MainWindowHarness.h"
#include "support/FocusedControl.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

using test_support::WindowUnderTest;

struct CopyCase {
    const char* name;
    const char* input;  // \r is the Enter key
    bool gradients;
    const char16_t* expected;
};

void PrintTo(const CopyCase& param, std::ostream* os) {
    *os << param.name;
}

const CopyCase kCases[] = {
    {"EmptyOutputLeavesEmptyClipboard", "", false, u""},
    {"SolidWithLineBreak", "a\rb", false, u"|c00000000a\r\nb|r"},
    {"GradientCodesEachBreakCharacter", "a\rb", true,
     u"|c00000000a|r|c00000000\r|r|c00000000\n|r|c00000000b|r"},
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTest, PutsTheWholeExactOutputOnTheClipboardAndSelectsIt) {
    const CopyCase& copy = GetParam();
    WindowUnderTest w;
    // An empty input skips the build too, so Command9 meets an empty Text2 and must still replace
    // "stale" with nothing.
    if (*copy.input != '\0') {
        WindowUnderTest::type(w.Text1, QString::fromUtf8(copy.input));
        if (copy.gradients) {
            w.click(w.Command5);
        }
        w.click(w.Command1);
    }
    const QString expected = QString::fromUtf16(copy.expected);
    ASSERT_EQ(w.Text2->text(), expected);
    // Part of the output selected by hand, and the focus elsewhere.
    w.Text2->setFocus(Qt::MouseFocusReason);
    // Selects just the first character, so copying the selection instead of the whole output would
    // fail.
    QTest::keyClick(w.Text2, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w.Text2, Qt::Key_Right, Qt::ShiftModifier);
    w.Text1->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));

    w.click(w.Command9);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), expected);
    EXPECT_FALSE(data->hasHtml());
    EXPECT_EQ(test_support::focusedControl(), w.Text2);
    EXPECT_EQ(w.Text2->selStart(), 0);
    // Counted in UTF-16 units, with a line break as two: the solid row gives 10 + 1 + 2 + 1 + 2 =
    // 16.
    EXPECT_EQ(w.Text2->selLength(), expected.size());
    EXPECT_EQ(w.Text2->text(), expected);
    EXPECT_EQ(w.window->undoSlot(), QString());
    EXPECT_EQ(w.window->redoSlot(), QString());
}

INSTANTIATE_TEST_SUITE_P(Outputs, CopyTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
