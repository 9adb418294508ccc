// The game preview following edits of a long output, each counted at its own cost: after every
// edit (typed, deleted, pasted over a selection, a code broken or made whole, near the start it
// draws, far past it, at the end) it shows what a preview opened afresh on the same text shows.
#include "MainWindowHarness.h"
#include "mainwindow/GameCanvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

namespace {

using test_support::WindowUnderTest;

constexpr const char* kCaptions[] = {"Figures",         "CutNote",          "ChatLineBudget",
                                     "LobbyChatBudget", "ObjectDataBudget", "ScriptStringBudget"};

struct Shown {
    QStringList captions;
    bool cut = false;
    bool compact = false;
    QImage canvas;
};

Shown shownBy(QWidget* preview) {
    Shown shown;
    for (const char* name : kCaptions) {
        shown.captions << preview->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    shown.cut = preview->findChild<QLabel*>(QStringLiteral("CutNote"))->isVisible();
    shown.compact = preview->findChild<QPushButton*>(QStringLiteral("Compact"))->isEnabled();
    shown.canvas =
        preview->findChild<mainwindow::GameCanvas*>(QStringLiteral("GameCanvas"))->grab().toImage();
    return shown;
}

class GamePreviewEdits : public ::testing::Test {
public:
    void SetUp() override {
        // 7000 characters with a code each: the preview draws the first 6000 of them.
        w.Text1->setText(QString(7000, u'x'));
        w.click(w.Command5);
        w.click(w.Command1);
        openPreview();
    }

    void openPreview() {
        w.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
        w.Text1->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w.Text1, Qt::Key_F2);
        preview = w.window->findChild<QWidget*>(QStringLiteral("GamePreview"));
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    }

    // What the preview shows after an edit, and what it shows when closed and opened again,
    // which counts and draws the output anew.
    void expectShownAsAfresh(const char* edit) {
        // The canvas takes its new height in the layout pass that its new size hint asks for.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const Shown followed = shownBy(preview);
        preview->close();
        openPreview();
        const Shown afresh = shownBy(preview);
        EXPECT_EQ(followed.captions, afresh.captions) << edit;
        EXPECT_EQ(followed.cut, afresh.cut) << edit;
        EXPECT_EQ(followed.compact, afresh.compact) << edit;
        EXPECT_TRUE(followed.canvas == afresh.canvas)
            << edit << ": " << followed.canvas.width() << "x" << followed.canvas.height()
            << " against " << afresh.canvas.width() << "x" << afresh.canvas.height();
    }

    void select(int start, int length) {
        w.Text2->setFocus(Qt::MouseFocusReason);
        w.Text2->setSelStart(start);
        w.Text2->setSelLength(length);
    }

    WindowUnderTest w;
    QWidget* preview = nullptr;
};

TEST_F(GamePreviewEdits, ShowWhatAPreviewOpenedAfreshShows) {
    const QString built = w.Text2->text();
    ASSERT_EQ(built.size(), 7000 * 13);
    const struct {
        const char* name;
        std::function<void(GamePreviewEdits&)> edit;
    } edits[] = {
        {"a character typed in the drawn start",
         [](GamePreviewEdits& t) {
             t.select(130, 0);
             WindowUnderTest::type(t.w.Text2, QStringLiteral("q"));
         }},
        {"a character pasted far past what is drawn",
         [](GamePreviewEdits& t) {
             QApplication::clipboard()->setText(QStringLiteral("\u00E9"));
             t.select(6500 * 13, 0);
             QTest::keyClick(t.w.Text2, Qt::Key_V, Qt::ControlModifier);
         }},
        {"a digit of a drawn code deleted",
         [](GamePreviewEdits& t) {
             t.select(13 * 10 + 5, 0);
             QTest::keyClick(t.w.Text2, Qt::Key_Delete);
         }},
        {"the code made whole again",
         [](GamePreviewEdits& t) {
             t.select(13 * 10 + 5, 0);
             WindowUnderTest::type(t.w.Text2, QStringLiteral("F"));
         }},
        {"a line break typed into a code's digits",
         [](GamePreviewEdits& t) {
             t.select(13 * 20 + 4, 0);
             WindowUnderTest::type(t.w.Text2, QStringLiteral("\r"));
         }},
        {"pasted over a selection across codes",
         [](GamePreviewEdits& t) {
             QApplication::clipboard()->setText(QStringLiteral("|cFF00FF00pasted|r|n"));
             t.select(13 * 30 + 3, 40);
             QTest::keyClick(t.w.Text2, Qt::Key_V, Qt::ControlModifier);
         }},
        {"a bar typed at the very end",
         [](GamePreviewEdits& t) {
             t.select(static_cast<int>(t.w.Text2->text().size()), 0);
             WindowUnderTest::type(t.w.Text2, QStringLiteral("|"));
         }},
        {"characters deleted until the drawing shows all",
         [](GamePreviewEdits& t) {
             t.select(200, static_cast<int>(t.w.Text2->text().size()) - 200);
             QTest::keyClick(t.w.Text2, Qt::Key_Backspace);
         }},
        {"font tags typed over everything",
         [](GamePreviewEdits& t) {
             t.select(0, static_cast<int>(t.w.Text2->text().size()));
             WindowUnderTest::type(t.w.Text2, QStringLiteral("<font color='#FF0000'>ab</font>"));
         }},
    };
    for (const auto& edit : edits) {
        edit.edit(*this);
        expectShownAsAfresh(edit.name);
    }
    // The last edits left the whole text drawn, and as HTML.
    EXPECT_FALSE(shownBy(preview).compact);
    EXPECT_EQ(shownBy(preview).captions.front(), QStringLiteral("31 characters, 31 UTF-8 bytes"));
}

// Undo and redo in the box bring back breaks and codes that the preview counts as they return.
TEST_F(GamePreviewEdits, FollowUndoAndRedoInTheBox) {
    select(13 * 2, 0);
    WindowUnderTest::type(w.Text2, QStringLiteral("\rab|r"));
    select(13 * 3, 26);
    QTest::keyClick(w.Text2, Qt::Key_Delete);
    QTest::keyClick(w.Text2, Qt::Key_Z, Qt::ControlModifier);
    expectShownAsAfresh("the deletion undone");
    select(0, 0);
    QTest::keyClick(w.Text2, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w.Text2, Qt::Key_Z, Qt::ControlModifier);
    expectShownAsAfresh("the typing undone");
    QTest::keyClick(w.Text2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectShownAsAfresh("the typing redone");
}

}  // namespace
