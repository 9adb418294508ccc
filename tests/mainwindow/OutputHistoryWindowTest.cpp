// The output history through the window: every command that writes the output keeps what it made,
// an output edited by hand is kept before a command replaces it, the output box's menu and the Game
// Preview open the history, and Restore puts an entry back as one command that Undo takes back,
// with the window's own Undo and Redo unchanged.
#include "MainWindowHarness.h"
#include "support/ContextMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>

#include <string>
#include <vector>

namespace {

using test_support::WindowUnderTest;

QWidget* historyOf(const WindowUnderTest& w) {
    return w.window->findChild<QWidget*>(QStringLiteral("OutputHistory"));
}

QWidget* openFromOutputMenu(WindowUnderTest& w) {
    QMenu* menu = test_support::openContextMenu(w.Text2);
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) {
        return nullptr;
    }
    QAction* open = test_support::actionCalled(menu, QStringLiteral("Output &History\u2026"));
    EXPECT_NE(open, nullptr);
    if (open != nullptr) {
        open->trigger();
    }
    menu->close();
    QWidget* history = historyOf(w);
    if (history != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(history));
    }
    return history;
}

std::vector<std::string> howsOf(const mainwindow::core::OutputHistory& history) {
    std::vector<std::string> hows;
    for (const auto& entry : history.entries()) {
        hows.push_back(entry.how);
    }
    return hows;
}

TEST(OutputHistoryWindow, EveryCommandKeepsItsOutputAndAHandEditIsKeptBeforeItIsReplaced) {
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QStringLiteral("Hi"));
    WindowUnderTest::click(w.Command1);
    const QString solid = w.Text2->text();
    ASSERT_EQ(solid, QStringLiteral("|c00000000Hi|r"));
    WindowUnderTest::click(w.Command5);
    WindowUnderTest::click(w.Command2);
    const QString added = w.Text2->text();
    WindowUnderTest::type(w.Text2, QStringLiteral("!"));
    const QString edited = w.Text2->text();
    WindowUnderTest::click(w.Command8);
    EXPECT_EQ(w.Text2->text(), QString());
    // Undo is the window's own: the one output saved by Add To comes back, and the history keeps
    // nothing new, as Clear kept what it cleared.
    WindowUnderTest::click(w.Command3);
    EXPECT_EQ(w.Text2->text(), solid);

    const auto& history = w.window->outputHistory();
    ASSERT_EQ(history.entries().size(), 3u);
    EXPECT_EQ(howsOf(history),
              (std::vector<std::string>{"Build It", "Add To", "edited in the output box"}));
    EXPECT_EQ(history.entries()[0].text, solid.toStdU16String());
    EXPECT_EQ(history.entries()[1].text, added.toStdU16String());
    EXPECT_EQ(history.entries()[2].text, edited.toStdU16String());
}

TEST(OutputHistoryWindow, RestoreIsOneCommandThatUndoTakesBack) {
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
    WindowUnderTest::click(w.Command1);
    const QString first = w.Text2->text();
    WindowUnderTest::click(w.Label4);
    const QString html = w.Text2->text();
    ASSERT_NE(first, html);

    QWidget* history = openFromOutputMenu(w);
    ASSERT_NE(history, nullptr);
    auto* list = history->findChild<QListWidget*>(QStringLiteral("HistoryList"));
    auto* restore = history->findChild<QPushButton*>(QStringLiteral("Restore"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(restore, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("HTML build")));
    EXPECT_TRUE(list->item(1)->text().contains(QStringLiteral("Build It  \u2014  ab")));

    list->setCurrentRow(1);
    auto* details = history->findChild<QLabel*>(QStringLiteral("HistoryDetails"));
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->text().endsWith(QStringLiteral("Build It: 14 characters, 14 UTF-8 bytes")))
        << details->text().toStdString();
    QTest::mouseClick(restore, Qt::LeftButton);
    EXPECT_EQ(w.Text2->text(), first);
    EXPECT_EQ(w.window->undoSlot(), html);
    // The restore is an entry of its own, listed first.
    EXPECT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("Restored: Build It")));

    WindowUnderTest::click(w.Command3);
    EXPECT_EQ(w.Text2->text(), html);
    WindowUnderTest::click(w.Command4);
    EXPECT_EQ(w.Text2->text(), first);
}

TEST(OutputHistoryWindow, TheGamePreviewOpensItAndEscapeClosesIt) {
    WindowUnderTest w;
    w.window->findChild<QAction*>(QStringLiteral("GamePreviewAction"))->trigger();
    QWidget* preview = w.window->findChild<QWidget*>(QStringLiteral("GamePreview"));
    ASSERT_NE(preview, nullptr);
    auto* button = preview->findChild<QPushButton*>(QStringLiteral("History"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* history = historyOf(w);
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
    auto* list = history->findChild<QListWidget*>(QStringLiteral("HistoryList"));
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(history->findChild<QPushButton*>(QStringLiteral("Restore"))->isEnabled());

    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(history->isVisible());
}

}  // namespace
