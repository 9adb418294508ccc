// The Game Preview's chat lines: "Split into lines" cuts the output for the chosen or typed
// budget and lists the lines with their sizes, "Copy line N of M" and F8 copy a line and choose
// the next, a change of the output takes the old lines away, and font tags are not split.
#include "MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QStringList>

namespace {

using test_support::WindowUnderTest;

// Opens the preview with F2 pressed in Text1, which needs an active window to hold the focus. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value; a preview
// that is not found comes back as null, so callers assert on the result before using it.
QWidget* openPreview(WindowUnderTest& w) {
    w.window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, Qt::Key_F2);
    auto* preview = w.window->findChild<QWidget*>(QStringLiteral("GamePreview"));
    if (preview != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
    }
    return preview;
}

// Finds a control by type and object name. Hidden controls are found as well, so tests can ask for
// the list or the copy button while no lines are shown.
template <typename T>
T* partOf(QWidget* preview, const char* name) {
    auto* part = preview->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
}

QStringList listed(QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) {
        items.append(list->item(row)->text());
    }
    return items;
}

// Enters the budget as a user would: Ctrl+A selects the old number so that the digits replace it
// instead of being added to it, then the button is clicked.
void splitFor(QWidget* preview, int budget) {
    auto* bytes = partOf<QSpinBox>(preview, "FitBytes");
    bytes->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(bytes, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(bytes, QString::number(budget));
    QTest::mouseClick(partOf<QPushButton>(preview, "SplitLines"), Qt::LeftButton);
}

// The code |cFFFF0000 takes 10 bytes and is repeated on each line, while the closing |r is left
// off. For 20 bytes, "Defend " makes 10 + 7 = 17 and adding "the " would make 21, so the cut falls
// there; "the gates" makes 10 + 9 = 19. The whole text makes 10 + 16 = 26. For 10 bytes the code
// alone fills the line, so not even one character fits.
TEST(GamePreviewLines, SplitsTheOutputForTheTypedBudgetAndListsTheLinesWithTheirSizes) {
    const struct {
        int budget;
        QStringList items;
        QString report;
        QString copy;
    } rows[] = {
        {20,
         {QStringLiteral("1. 17 bytes: |cFFFF0000Defend "),
          QStringLiteral("2. 19 bytes: |cFFFF0000the gates")},
         QStringLiteral("2 lines of at most 20 bytes"),
         QStringLiteral("Copy line 1 of 2")},
        {4096,
         {QStringLiteral("1. 26 bytes: |cFFFF0000Defend the gates")},
         QStringLiteral("1 line of at most 4096 bytes"),
         QStringLiteral("Copy line 1 of 1")},
        {10,
         {},
         QStringLiteral("Cannot split: the text cannot be cut into lines of 10 bytes: its drawn "
                        "character 1 with the code of its colour takes more"),
         QString()},
    };
    WindowUnderTest w;
    QWidget* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    w.Text2->setText(QStringLiteral("|cFFFF0000Defend the gates|r"));
    // All rows use the same preview, so the order matters: the refused budget comes last and must
    // clear and hide the lines that the split before it listed.
    for (const auto& row : rows) {
        splitFor(preview, row.budget);
        auto* list = partOf<QListWidget>(preview, "ChatLines");
        EXPECT_EQ(listed(list), row.items) << row.budget;
        EXPECT_EQ(list->isVisible(), !row.items.isEmpty()) << row.budget;
        EXPECT_EQ(partOf<QLabel>(preview, "LinesReport")->text(), row.report);
        auto* copy = partOf<QPushButton>(preview, "CopyLine");
        EXPECT_EQ(copy->isVisible(), !row.items.isEmpty()) << row.budget;
        EXPECT_EQ(copy->text(), row.copy) << row.budget;
    }
    // The output is not changed by splitting it.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|cFFFF0000Defend the gates|r"));
}

// The Battle.net chat line is a budget of its own in the list, after the game's.
TEST(GamePreviewLines, TheBattleNetChatLineIsABudgetToChoose) {
    WindowUnderTest w;
    QWidget* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    auto* budget = partOf<QComboBox>(preview, "FitBudget");
    const int battleNet = budget->findText(QStringLiteral("Battle.net chat"));
    // The position is asserted because the choice below is made by index.
    ASSERT_EQ(battleNet, 4);
    budget->setCurrentIndex(battleNet);
    EXPECT_EQ(partOf<QSpinBox>(preview, "FitBytes")->value(), 223);
    EXPECT_TRUE(budget->itemData(battleNet, Qt::ToolTipRole).toString().contains(u"0x0E"));
    budget->setCurrentIndex(1);
    EXPECT_EQ(partOf<QSpinBox>(preview, "FitBytes")->value(), 254);
    // Typing in the byte box must move the list off the named budget; only the list's text is
    // checked, not the number that results.
    QTest::keyClicks(partOf<QSpinBox>(preview, "FitBytes"), QStringLiteral("9"));
    EXPECT_EQ(budget->currentText(), QStringLiteral("bytes typed"));
}

TEST(GamePreviewLines, CopiesOneLineAtATimeAndMovesToTheNext) {
    WindowUnderTest w;
    QWidget* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    w.Text2->setText(QStringLiteral("|cFFFF0000Defend the gates|r"));
    // Three lines: "|cFFFF0000Defend " is exactly 17 bytes and still fits, but "the gates" would
    // take 19, so it is cut again into 14 and 15 bytes.
    splitFor(preview, 17);
    auto* copy = partOf<QPushButton>(preview, "CopyLine");
    ASSERT_EQ(listed(partOf<QListWidget>(preview, "ChatLines")).size(), 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));

    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("|cFFFF0000Defend "));
    // The caption names the line that the next click will copy, so it has already moved on.
    EXPECT_EQ(copy->text(), QStringLiteral("Copy line 2 of 3"));

    auto* list = partOf<QListWidget>(preview, "ChatLines");
    // The list can only take the focus once its window is active, and F8 has to work from the list
    // as well as the button does.
    preview->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    list->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list, Qt::Key_F8);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("|cFFFF0000the "));
    EXPECT_EQ(copy->text(), QStringLiteral("Copy line 3 of 3"));
    QTest::keyClick(list, Qt::Key_F8);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("|cFFFF0000gates"));
    // The last line stays chosen.
    EXPECT_EQ(copy->text(), QStringLiteral("Copy line 3 of 3"));

    // Choosing a line in the list makes it the one copied.
    QTest::keyClick(list, Qt::Key_Home);
    // Nothing was copied here: the caption follows the row chosen in the list.
    EXPECT_EQ(copy->text(), QStringLiteral("Copy line 1 of 3"));
}

TEST(GamePreviewLines, AChangedOutputTakesTheLinesAwayAndFontTagsAreNotSplit) {
    WindowUnderTest w;
    QWidget* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    w.Text2->setText(QStringLiteral("|cFFFF0000Defend the gates|r"));
    splitFor(preview, 20);
    ASSERT_EQ(listed(partOf<QListWidget>(preview, "ChatLines")).size(), 2);

    // The listed lines were cut from the old text, so any change of the output must drop them
    // along with the report and the copy button. Splitting stays enabled, since the new output is
    // again made of colour codes.
    w.Text2->setText(QStringLiteral("|cFF00FF00other|r"));
    EXPECT_TRUE(listed(partOf<QListWidget>(preview, "ChatLines")).isEmpty());
    EXPECT_FALSE(partOf<QListWidget>(preview, "ChatLines")->isVisible());
    EXPECT_FALSE(partOf<QPushButton>(preview, "CopyLine")->isVisible());
    EXPECT_TRUE(partOf<QLabel>(preview, "LinesReport")->text().isEmpty());
    EXPECT_TRUE(partOf<QPushButton>(preview, "SplitLines")->isEnabled());

    w.Text2->setText(QStringLiteral("<font color='#FF0000'>x</font>"));
    EXPECT_FALSE(partOf<QPushButton>(preview, "SplitLines")->isEnabled());
}

}  // namespace
