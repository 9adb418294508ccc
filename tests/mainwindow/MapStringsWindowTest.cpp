// Map Strings through the window: F4 opens it on a folder map; its list shows each entry's id,
// label, drawn text and size against its limit, filtered by words, file and limit; Put Back, Remove
// Codes and Colour Chosen are steps of its own undo; Save writes only the table, after a backup of
// the map as it was; a text the format cannot hold changes nothing; closing with unsaved changes
// asks.
#include "MainWindowHarness.h"
#include "MapFixtures.h"
#include "mainwindow/MapStringsWindow.h"
#include "mapstrings/Files.h"
#include "mapstrings/Map.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::WindowUnderTest;

// A folder map: its table with a byte order mark, CR LF breaks and a comment, entry 1 and 3
// named by the unit data (limit 1023), entry 2 by the script; entry 3 over its limit.
const std::string kTable =
    "\xEF\xBB\xBF"
    "STRING 1\r\n// Units: h000 (Footman), Ubertip (Tooltip - Extended)\r\n{"
    "\r\n|cFFFF0000Foot|rman\r\n}\r\n\r\n"
    "STRING 2\r\n{\r\nDefend the gates\r\n}\r\n\r\n"
    "STRING 3\r\n{\r\n" +
    std::string(1100, 'x') + "\r\n}\r\n";

// Gives each test its own map folder on disk, so one test can save over the table without another
// seeing it. The name holds a character outside ASCII, which takes every open, save and backup in
// these tests through path conversion.
struct MapUnderTest {
    test_support::TemporaryFolder folder;
    // Initialised from `folder`, so it has to stay declared after it: members are set up in
    // declaration order.
    fs::path path = folder.path() / mapstrings::pathOf("Two Rivers \xC3\x9C.w3x");
    MapUnderTest() {
        test_support::writeFile(path / "war3map.wts", kTable);
        test_support::writeFile(path / "war3map.w3u", "..TRIGSTR_001..TRIGSTR_003..");
        test_support::writeFile(path / "war3map.j", "call DisplayText(\"TRIGSTR_002\")");
    }
    QString qpath() const { return QString::fromStdU16String(path.u16string()); }
};

// Sends F4 to the focused input box, as a user would, then looks the window up among the main
// window's children. Null comes back when none opened, so callers assert on the result before
// using it.
mainwindow::MapStringsWindow* openWithF4(WindowUnderTest& w) {
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, Qt::Key_F4);
    auto* window = w.window->findChild<mainwindow::MapStringsWindow*>(QStringLiteral("MapStrings"));
    if (window != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
}

// Finds a control at any depth below the window. A function that returns a value cannot use
// gtest's ASSERT macros, so a miss is reported by name and null still goes back to the caller.
template <typename T>
T* partOf(QWidget* window, const char* name) {
    T* part = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
}

// Reads the filters' effect from the rows left unhidden. Filtered rows stay in the list, so row
// numbers keep their meaning whatever the filter.
std::vector<QString> shownIds(QTreeWidget* list) {
    std::vector<QString> ids;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (!list->topLevelItem(row)->isHidden()) {
            ids.push_back(list->topLevelItem(row)->text(0));
        }
    }
    return ids;
}

// Makes the given rows the whole selection. Rows count from 0 while this fixture's ids count from
// 1, so {0, 1} chooses entries 1 and 2.
void choose(QTreeWidget* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (const int row : rows) {
        list->topLevelItem(row)->setSelected(true);
    }
}

// Opens the map afresh from disk, so it sees what was saved and not what the window holds. It
// expects a map that opens and an id present in the first table; std::get throws when the open
// gave anything else. The text is returned by value because the map ends with this function.
std::string entryOnDisk(const fs::path& path, std::uint32_t id) {
    auto map = mapstrings::Map::open(path);
    const auto& opened = std::get<mapstrings::Map>(map);
    return opened.tables()[0].table.find(id)->text;
}

TEST(MapStringsWindow, ListsEveryEntryWithLabelDrawnTextAndSizeAndFiltersThem) {
    WindowUnderTest w;
    MapUnderTest fixture;
    auto* window = openWithF4(w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Map Strings"));
    ASSERT_TRUE(window->openMap(fixture.qpath()));
    auto* list = partOf<QTreeWidget>(window, "MapEntries");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // The label is drawn from the comment above entry 1 in the table: the name and the field's
    // title, each taken out of its brackets.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Footman \u2014 Tooltip - Extended"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Footman"));
    // The size counts the raw text, codes included: 10 for |cFFFF0000, 4 for Foot, 2 for |r and 3
    // for man make 19, though only 7 characters are drawn.
    EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("19 / 1023"));
    EXPECT_EQ(list->topLevelItem(1)->text(3), QStringLiteral("16 / 4096"));
    EXPECT_EQ(list->topLevelItem(2)->text(3), QStringLiteral("1100 / 1023"));

    // Typed in capitals to show that the words match whatever their case.
    QTest::keyClicks(partOf<QLineEdit>(window, "MapFilterWords"), QStringLiteral("FOOT"));
    EXPECT_EQ(shownIds(list), (std::vector<QString>{QStringLiteral("1")}));
    partOf<QLineEdit>(window, "MapFilterWords")->clear();
    auto* file = partOf<QComboBox>(window, "MapFilterFile");
    file->setCurrentIndex(file->findText(QStringLiteral("war3map.j")));
    EXPECT_EQ(shownIds(list), (std::vector<QString>{QStringLiteral("2")}));
    // The first item has to let entries of war3map.w3u through again, or entry 3 would stay hidden
    // in the next check.
    file->setCurrentIndex(0);
    partOf<QCheckBox>(window, "MapFilterOverLimit")->click();
    EXPECT_EQ(shownIds(list), (std::vector<QString>{QStringLiteral("3")}));
}

TEST(MapStringsWindow, PutBackIsUndoneInTheWindowAndSaveWritesOnlyThatTextAfterABackup) {
    WindowUnderTest w;
    MapUnderTest fixture;
    // Built with the editors' starting colours, black at transparency 0, this leaves
    // |c00000000Hi|r in the output, which is the text Put Back takes.
    WindowUnderTest::type(w.Text1, QStringLiteral("Hi"));
    WindowUnderTest::click(w.Command1);
    auto* window = openWithF4(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->openMap(fixture.qpath()));
    auto* list = partOf<QTreeWidget>(window, "MapEntries");

    choose(list, {1});
    // Only the input changes here; the output keeps the earlier build, so the Put Back below still
    // writes Hi and not the entry's own text.
    partOf<QPushButton>(window, "MapToInput")->click();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("Defend the gates"));
    partOf<QPushButton>(window, "MapPutBack")->click();
    // Column 2 shows the drawn text and keeps the raw text, codes and all, under Qt::UserRole.
    EXPECT_EQ(list->topLevelItem(1)->data(2, Qt::UserRole).toString(),
              QStringLiteral("|c00000000Hi|r"));
    EXPECT_TRUE(window->hasUnsavedChanges());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Map Strings*"));
    window->undoStack().undo();
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("Defend the gates"));
    // Undoing back to the state that was opened counts as unchanged; the redo below brings the
    // change back so there is something to save.
    EXPECT_FALSE(window->hasUnsavedChanges());
    window->undoStack().redo();

    ASSERT_TRUE(window->save());
    EXPECT_FALSE(window->hasUnsavedChanges());
    // The expected file is the original with 16 characters swapped for 14, so the comparison also
    // holds the byte order mark, the CR LF breaks, the comment and the other entries to their
    // exact bytes.
    std::string expected = kTable;
    expected.replace(expected.find("Defend the gates"), 16, "|c00000000Hi|r");
    EXPECT_EQ(test_support::readFile(fixture.path / "war3map.wts"), expected);
    EXPECT_EQ(test_support::readFile(fixture.path / "war3map.j"),
              "call DisplayText(\"TRIGSTR_002\")");
    EXPECT_EQ(test_support::readFile(fixture.path / "war3map.w3u"), "..TRIGSTR_001..TRIGSTR_003..");
    // The backup lies beside the map folder. One placed inside it would become part of the map,
    // which the last check rules out.
    const fs::path backup =
        fixture.folder.path() / mapstrings::pathOf("Two Rivers \xC3\x9C.w3x.bak");
    EXPECT_EQ(test_support::readFile(backup / "war3map.wts"), kTable);
    EXPECT_FALSE(fs::exists(fixture.path / mapstrings::pathOf("Two Rivers \xC3\x9C.w3x.bak")));
}

TEST(MapStringsWindow, SeveralEntriesAreColouredOrStrippedInOneStep) {
    WindowUnderTest w;
    MapUnderTest fixture;
    auto* window = openWithF4(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->openMap(fixture.qpath()));
    auto* list = partOf<QTreeWidget>(window, "MapEntries");

    choose(list, {0, 1});
    partOf<QPushButton>(window, "MapRemoveCodes")->click();
    EXPECT_EQ(list->topLevelItem(0)->data(2, Qt::UserRole).toString(), QStringLiteral("Footman"));
    // Two entries changed by one click make a single step, so one undo brings both back.
    EXPECT_EQ(window->undoStack().count(), 1);
    // The step and the window's line both count the entries it changed.
    EXPECT_EQ(window->undoStack().text(0), QStringLiteral("Remove the codes of 2 entries"));
    EXPECT_EQ(partOf<QLabel>(window, "MapState")->text(),
              QStringLiteral("Remove the codes of 2 entries"));

    // The designer starts from the editors' colours: black to black, transparency 0.
    choose(list, {0, 1});
    partOf<QPushButton>(window, "MapColourChosen")->click();
    EXPECT_EQ(window->undoStack().count(), 2);
    EXPECT_EQ(window->undoStack().text(1), QStringLiteral("Colour 2 entries"));
    EXPECT_EQ(partOf<QLabel>(window, "MapState")->text(), QStringLiteral("Colour 2 entries"));
    ASSERT_TRUE(window->save());
    // Each of the seven letters carries its own code and |r, built on the stripped Footman from
    // the step before.
    EXPECT_EQ(entryOnDisk(fixture.path, 1),
              "|c00000000F|r|c00000000o|r|c00000000o|r|c00000000t|r|c00000000m|r|c00000000a|r"
              "|c00000000n|r");
    // Both steps can still be undone after the save, so saving must not clear the undo stack.
    window->undoStack().undo();
    window->undoStack().undo();
    EXPECT_EQ(list->topLevelItem(0)->data(2, Qt::UserRole).toString(),
              QStringLiteral("|cFFFF0000Foot|rman"));
}

TEST(MapStringsWindow, ATextTheTableCannotHoldChangesNothing) {
    WindowUnderTest w;
    MapUnderTest fixture;
    // The \r is typed as Enter, so the output's second line starts with a closing brace, the mark
    // that ends an entry in the table. It is typed before F4 because Put Back reads the output.
    WindowUnderTest::type(w.Text2, QStringLiteral("a\r} b"));
    auto* window = openWithF4(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->openMap(fixture.qpath()));
    auto* list = partOf<QTreeWidget>(window, "MapEntries");
    choose(list, {1});
    partOf<QPushButton>(window, "MapPutBack")->click();
    // The refusal comes before any step is pushed, so there is nothing to undo.
    EXPECT_EQ(window->undoStack().count(), 0);
    EXPECT_TRUE(partOf<QLabel>(window, "MapState")
                    ->text()
                    .startsWith(QStringLiteral("Entry 2 cannot hold that text")))
        << partOf<QLabel>(window, "MapState")->text().toStdString();
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("Defend the gates"));
}

TEST(MapStringsWindow, ClosingWithUnsavedChangesAsksAndCancelKeepsItOpen) {
    WindowUnderTest w;
    MapUnderTest fixture;
    auto* window = openWithF4(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->openMap(fixture.qpath()));
    choose(partOf<QTreeWidget>(window, "MapEntries"), {0});
    partOf<QPushButton>(window, "MapRemoveCodes")->click();
    int asked = 0;
    int answer = QMessageBox::Cancel;
    // Answers in place of a message box. Both locals are captured by reference, so setting
    // `answer` later changes the next reply and `asked` counts every question.
    window->askToSave = [&] {
        ++asked;
        return answer;
    };
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // Closing the main window asks about the map's changes too, and Cancel there keeps the main
    // window open as well.
    EXPECT_FALSE(w.window->close());
    answer = QMessageBox::Discard;
    EXPECT_TRUE(window->close());
    // One question for each attempt: the map window cancelled, the main window cancelled, then the
    // map window discarded.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(test_support::readFile(fixture.path / "war3map.wts"), kTable);
}

TEST(MapStringsWindow, NotAMapIsRefusedWithItsReason) {
    WindowUnderTest w;
    test_support::TemporaryFolder folder;
    test_support::writeFile(folder.path() / "notes.txt", "hello");
    auto* window = openWithF4(w);
    ASSERT_NE(window, nullptr);
    // A plain text file is turned down by the return value, with no map left open and a reason in
    // the state line.
    EXPECT_FALSE(
        window->openMap(QString::fromStdU16String((folder.path() / "notes.txt").u16string())));
    EXPECT_EQ(window->map(), nullptr);
    EXPECT_FALSE(partOf<QLabel>(window, "MapState")->text().isEmpty());
}

// The path field opens what is typed into it on Enter; a path that is no map leaves the map open
// as it was and the typed text for mending; the field shows the path the map is saved as.
TEST(MapStringsWindow, ThePathFieldOpensATypedPathAndShowsTheMapOpen) {
    WindowUnderTest w;
    MapUnderTest fixture;
    auto* window = openWithF4(w);
    ASSERT_NE(window, nullptr);
    auto* path = partOf<QLineEdit>(window, "MapPath");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->accessibleName(), QStringLiteral("Map path"));

    path->setFocus(Qt::OtherFocusReason);
    // Typed with the platform's own separators, the form in which the field shows a path at the
    // end of this test.
    QTest::keyClicks(path, QDir::toNativeSeparators(fixture.qpath()));
    QTest::keyClick(path, Qt::Key_Return);
    ASSERT_NE(window->map(), nullptr);
    EXPECT_EQ(partOf<QTreeWidget>(window, "MapEntries")->topLevelItemCount(), 3);

    const QString missing = fixture.qpath() + QStringLiteral(".missing");
    // Selected first so that the typing replaces the old path instead of adding to it.
    path->selectAll();
    QTest::keyClicks(path, missing);
    QTest::keyClick(path, Qt::Key_Return);
    EXPECT_EQ(window->map()->path(), fixture.path);
    EXPECT_EQ(path->text(), missing);
    EXPECT_FALSE(partOf<QLabel>(window, "MapState")->text().isEmpty());

    const fs::path copy = fixture.folder.path() / mapstrings::pathOf("Copy \xC3\xA9.w3x");
    const QString copyPath = QString::fromStdU16String(copy.u16string());
    ASSERT_TRUE(window->saveAs(copyPath));
    // The new path replaces the mistyped one still standing in the field from the failed open.
    EXPECT_EQ(path->text(), QDir::toNativeSeparators(copyPath));
}

}  // namespace
