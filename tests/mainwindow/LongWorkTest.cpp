// Long work in the main window: a command on a text past the window's bound for long work runs
// beside the event loop with a progress bar and Cancel, and its result lands as the same one step
// the short path makes (Undo takes it back, the history keeps it); Cancel, before the result lands
// or while it is being laid in, leaves the output, the undo slot, the history and the clipboard as
// they were; while the work runs the output takes no edit and the commands that write it are
// refused.
#include "MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QThread>

#include <functional>

namespace {

using test_support::WindowUnderTest;

// Turns the event loop until the condition holds or ten seconds have passed.
bool waitFor(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QString linesOf(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("name %1\r\n").arg(i);
    }
    return text;
}

struct LongWindow : WindowUnderTest {
    LongWindow() {
        progress = window->findChild<QProgressBar*>(QStringLiteral("LongWorkProgress"));
        cancel = window->findChild<tk::Button*>(QStringLiteral("LongWorkCancel"));
    }
    bool shown() const { return progress->isVisible() && cancel->isVisible(); }
    bool settled() {
        return waitFor([this] { return !window->longWorkRunning(); });
    }

    QProgressBar* progress = nullptr;
    tk::Button* cancel = nullptr;
};

// Red 255 in the start editor, so a solid build is "|c00FF0000" + text + "|r".
void startRed(LongWindow& w) {
    w.ColorControl1.control->setRGB_red(256);
}

TEST(LongWork, SmallTextsStaySynchronousWithNothingShown) {
    LongWindow w;
    ASSERT_NE(w.progress, nullptr);
    ASSERT_NE(w.cancel, nullptr);
    startRed(w);
    w.Text1->setText(QStringLiteral("Hi"));
    w.click(w.Command1);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|c00FF0000Hi|r"));
    EXPECT_FALSE(w.window->longWorkRunning());
    EXPECT_FALSE(w.progress->isVisible());
    EXPECT_FALSE(w.cancel->isVisible());
}

// Each command once on the short path and once as long work, in two windows set alike: the same
// output, undo slot and history entry, and Undo takes the long one back in one step.
struct CommandCase {
    const char* name;
    bool gradient;
    QPushButton* (*button)(LongWindow&);
    const char* how;
    bool keepsUndo;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class LongCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(LongCommand, LandsTheShortPathsResultAsOneUndoableStep) {
    const CommandCase& c = GetParam();
    // Lines past one part of the landing, so the result is laid in over several turns.
    const QString input = linesOf(c.gradient ? 40000 : 120000);
    const QString before = QStringLiteral("before");
    const auto prepare = [&](LongWindow& w) {
        startRed(w);
        w.ColorControl2.control->setRGB_blue(256);
        if (c.gradient) {
            w.click(w.Command5);
        }
        w.Text1->setText(input);
        w.Text2->setText(before);
    };
    LongWindow shortWindow;
    prepare(shortWindow);
    c.button(shortWindow)->click();
    ASSERT_FALSE(shortWindow.window->longWorkRunning());

    LongWindow w;
    w.window->setLongWorkFrom(1000);
    prepare(w);
    c.button(w)->click();
    ASSERT_TRUE(w.window->longWorkRunning());
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(w.Text2->text(), before);
    ASSERT_TRUE(w.settled());
    EXPECT_FALSE(w.progress->isVisible());
    EXPECT_FALSE(w.cancel->isVisible());

    EXPECT_EQ(w.Text2->text().size(), shortWindow.Text2->text().size());
    EXPECT_TRUE(w.Text2->text() == shortWindow.Text2->text());
    EXPECT_TRUE(w.window->undoSlot() == shortWindow.window->undoSlot());
    const auto& entries = w.window->outputHistory().entries();
    ASSERT_EQ(entries.size(), shortWindow.window->outputHistory().entries().size());
    EXPECT_EQ(entries.back().how, c.how);
    EXPECT_TRUE(entries.back().text == shortWindow.window->outputHistory().entries().back().text);

    if (c.keepsUndo) {
        w.click(w.Command3);
        EXPECT_EQ(w.Text2->text(), before);
        w.click(w.Command4);
        EXPECT_TRUE(w.Text2->text() == shortWindow.Text2->text());
    }
}

QPushButton* buildIt(LongWindow& w) {
    return w.Command1;
}
QPushButton* addTo(LongWindow& w) {
    return w.Command2;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LongCommand,
    testing::Values(CommandCase{"BuildItSolid", false, buildIt, "Build It", true},
                    CommandCase{"BuildItGradient", true, buildIt, "Build It", true},
                    CommandCase{"AddToGradient", true, addTo, "Add To", true}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

TEST(LongWork, TheHtmlBuildLandsTheFontTagsAndLeavesTheUndoSlot) {
    LongWindow w;
    w.window->setLongWorkFrom(1);
    startRed(w);
    w.Text1->setText(QStringLiteral("ab\r\ncd"));
    w.Text2->setText(QStringLiteral("before"));
    w.click(w.Label4);
    ASSERT_TRUE(w.window->longWorkRunning());
    ASSERT_TRUE(w.settled());
    EXPECT_EQ(w.Text2->text(), QStringLiteral("<font color='#FF0000'>ab\r\ncd</font>"));
    EXPECT_TRUE(w.window->undoSlot().isEmpty());
}

TEST(LongWork, CancelBeforeTheResultLandsLeavesEverythingAsItWas) {
    LongWindow w;
    w.window->setLongWorkFrom(1);
    startRed(w);
    w.Text1->setText(QStringLiteral("first"));
    w.click(w.Command1);
    ASSERT_TRUE(w.settled());
    ASSERT_EQ(w.Text2->text(), QStringLiteral("|c00FF0000first|r"));
    QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
    const std::size_t entries = w.window->outputHistory().entries().size();

    w.Text1->setText(QStringLiteral("second"));
    w.click(w.Command1);
    ASSERT_TRUE(w.window->longWorkRunning());
    w.click(w.cancel);
    EXPECT_FALSE(w.window->longWorkRunning());
    EXPECT_FALSE(w.shown());
    // The worker's result comes back and is dropped.
    QTest::qWait(100);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|c00FF0000first|r"));
    EXPECT_TRUE(w.window->undoSlot().isEmpty());
    EXPECT_EQ(w.window->outputHistory().entries().size(), entries);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("on the clipboard"));

    // The window takes the next command as usual.
    w.click(w.Command1);
    ASSERT_TRUE(w.settled());
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|c00FF0000second|r"));
    EXPECT_EQ(w.window->undoSlot(), QStringLiteral("|c00FF0000first|r"));
}

TEST(LongWork, CancelWhileTheResultIsLaidInPutsTheOutputBack) {
    LongWindow w;
    w.window->setLongWorkFrom(1000);
    w.Text1->setText(linesOf(300000));
    w.Text2->setText(QStringLiteral("before"));
    w.click(w.Command1);
    // The first part is in the box, the rest to come.
    ASSERT_TRUE(waitFor([&] { return w.progress->maximum() > 1 && w.progress->value() >= 1; }));
    ASSERT_TRUE(w.window->longWorkRunning());
    ASSERT_LT(w.progress->value(), w.progress->maximum());
    w.click(w.cancel);
    EXPECT_FALSE(w.window->longWorkRunning());
    QTest::qWait(50);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("before"));
    EXPECT_TRUE(w.window->undoSlot().isEmpty());
}

TEST(LongWork, WhileItRunsTheOutputTakesNoEditAndItsCommandsAreRefused) {
    LongWindow w;
    w.window->setLongWorkFrom(1);
    startRed(w);
    w.Text1->setText(QStringLiteral("ab"));
    w.Text2->setText(QStringLiteral("before"));
    QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
    w.click(w.Command1);
    ASSERT_TRUE(w.window->longWorkRunning());
    QTest::keyClicks(w.Text2, QStringLiteral("x"));
    for (QWidget* command : {static_cast<QWidget*>(w.Command2), static_cast<QWidget*>(w.Command3),
                             static_cast<QWidget*>(w.Command8), static_cast<QWidget*>(w.Command9),
                             static_cast<QWidget*>(w.Label4)}) {
        w.click(command);
    }
    EXPECT_EQ(w.Text2->text(), QStringLiteral("before"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
    ASSERT_TRUE(w.settled());
    // Only Build It was taken: one entry for what it replaced, one for what it made.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|c00FF0000ab|r"));
    EXPECT_EQ(w.window->undoSlot(), QStringLiteral("before"));
    EXPECT_EQ(w.window->outputHistory().entries().size(), 2U);
    // The output takes edits again.
    w.Text2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.Text2, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w.Text2, QStringLiteral("x"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|c00FF0000ab|rx"));
}

TEST(LongWork, AnOutputWrittenByAnotherHandMeanwhileStandsAndTheWorkIsGivenUp) {
    LongWindow w;
    w.window->setLongWorkFrom(1);
    w.Text1->setText(QStringLiteral("ab"));
    w.click(w.Command1);
    ASSERT_TRUE(w.window->longWorkRunning());
    w.Text2->setText(QStringLiteral("from elsewhere"));
    EXPECT_FALSE(w.window->longWorkRunning());
    EXPECT_FALSE(w.shown());
    QTest::qWait(100);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("from elsewhere"));
}

// Compact and Fit from the Game Preview as long work: the same rewrites the short path makes.
QWidget* openPreview(LongWindow& w) {
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, Qt::Key_F2);
    QWidget* preview = w.window->findChild<QWidget*>(QStringLiteral("GamePreview"));
    if (preview != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
    }
    return preview;
}

const QString kEightClassic = QStringLiteral(
    "|cFF000000a|r|cFF200000b|r|cFF400000c|r|cFF600000d|r"
    "|cFF7F0000e|r|cFF9F0000f|r|cFFBF0000g|r|cFFDF0000h|r");

TEST(LongWork, CompactAndFitFromThePreviewLandAsOneUndoableStep) {
    LongWindow w;
    QWidget* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    w.window->setLongWorkFrom(1);
    w.Text2->setText(kEightClassic);

    auto* field = preview->findChild<QSpinBox*>(QStringLiteral("FitBytes"));
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("89"));
    QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("Fit")), Qt::LeftButton);
    ASSERT_TRUE(w.window->longWorkRunning());
    ASSERT_TRUE(w.settled());
    const QString merged = QStringLiteral(
        "|cFF000000a|cFF200000b|cFF400000c|cFF600000de|cFF9F0000f|cFFBF0000g|cFFDF0000h|r");
    EXPECT_EQ(w.Text2->text(), merged);
    EXPECT_EQ(w.window->undoSlot(), kEightClassic);
    EXPECT_EQ(
        preview->findChild<QLabel*>(QStringLiteral("FitReport"))->text(),
        QStringLiteral("compact, near colours merged (tolerance 31): 104 \u2192 80 of 89 bytes"));
    EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("Figures"))->text(),
              QStringLiteral("80 characters, 80 UTF-8 bytes"));
    // A Fit cancelled leaves the preview as it was too, its report with it.
    QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("Fit")), Qt::LeftButton);
    ASSERT_TRUE(w.window->longWorkRunning());
    w.click(w.cancel);
    QTest::qWait(50);
    EXPECT_EQ(w.Text2->text(), merged);
    EXPECT_EQ(
        preview->findChild<QLabel*>(QStringLiteral("FitReport"))->text(),
        QStringLiteral("compact, near colours merged (tolerance 31): 104 \u2192 80 of 89 bytes"));
    w.click(w.Command3);
    EXPECT_EQ(w.Text2->text(), kEightClassic);

    w.Text2->setText(QStringLiteral("|cFFFF0000a|r|cFFFF0000b|r"));
    QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("Compact")), Qt::LeftButton);
    ASSERT_TRUE(w.window->longWorkRunning());
    ASSERT_TRUE(w.settled());
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|cFFFF0000ab|r"));
    EXPECT_EQ(w.window->undoSlot(), QStringLiteral("|cFFFF0000a|r|cFFFF0000b|r"));
    EXPECT_EQ(w.window->outputHistory().entries().back().how, "Compact");
}

}  // namespace
