// Folder maps and bare tables: saved file by file, backed up beside the map, never inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MapFixtures.h"
#include "mapstrings/Files.h"
#include "mapstrings/Map.h"

namespace {

namespace fs = std::filesystem;
using mapstrings::FailureKind;
using mapstrings::Map;

// Maps kept as plain folders, and single tables opened on their own, are edited, backed up and
// saved here, with the files on disk compared afterwards. FolderMap lays out a map with a main
// table, a French one and two files that refer to the strings. The tests then follow what a save,
// a saveAs and a backup write, and which paths and tables are refused. This table uses LF breaks
// and has no byte order mark, and a save must keep it that way.
const std::string kTable = "STRING 2\n{\nHero\n}\n\nSTRING 5\n// a note\n{\nQuest\nlog\n}\n";

Map opened(const fs::path& path) {
    auto map = Map::open(path);
    if (auto* failure = std::get_if<mapstrings::Failure>(&map)) {
        throw std::runtime_error(failure->message);
    }
    return std::get<Map>(std::move(map));
}

// The temporary folder is declared first because path is built from it. The map lies one level
// below it, which leaves room beside the map for backups and copies.
struct FolderMap {
    test_support::TemporaryFolder folder;
    fs::path path = folder.path() / mapstrings::pathOf("Ünder Spaces.w3x");
    FolderMap() {
        test_support::writeFile(path / "war3map.wts", kTable);
        // Object data refers to entry 5 and the script to entry 2, which gives them the limits
        // 1023 and 4096 that the first test expects.
        test_support::writeFile(path / "war3map.w3q", "TRIGSTR_005");
        test_support::writeFile(path / "war3map.lua", "-- TRIGSTR_002");
        test_support::writeFile(path / "_Locales" / "frFR.w3mod" / "war3map.wts",
                                "STRING 2\r\n{\r\nH\xC3\xA9ros\r\n}\r\n");
    }
};

TEST(MapFolderTest, SavesOnlyTheChangedTables) {
    FolderMap fixture;
    Map map = opened(fixture.path);
    EXPECT_EQ(map.kind(), mapstrings::MapKind::Folder);
    ASSERT_EQ(map.tables().size(), 2u);
    EXPECT_EQ(map.tables()[1].locale, "frFR");
    EXPECT_EQ(map.limitOf(5), 1023u);
    EXPECT_EQ(map.limitOf(2), 4096u);
    EXPECT_EQ(map.referencesTo(2)[0].file, "war3map.lua");

    const auto localeTable = fixture.path / "_Locales" / "frFR.w3mod" / "war3map.wts";
    // Rewriting the French table with the same bytes would pass a comparison of contents, so the
    // time of its last write is compared too.
    const auto localeTime = fs::last_write_time(localeTable);
    ASSERT_FALSE(map.setText(0, 5, "Quest\nlog\nupdated"));
    // Made before the save, so the backup must hold the old table although the map already has a
    // changed text in memory.
    ASSERT_FALSE(map.backup());
    ASSERT_FALSE(map.save());
    EXPECT_EQ(test_support::readFile(fixture.path / "war3map.wts"),
              "STRING 2\n{\nHero\n}\n\nSTRING 5\n// a note\n{\nQuest\nlog\nupdated\n}\n");
    EXPECT_EQ(fs::last_write_time(localeTable), localeTime);
    EXPECT_EQ(test_support::readFile(fixture.path / "war3map.w3q"), "TRIGSTR_005");

    // The backup is the folder as it was, beside it; the map holds nothing new.
    const fs::path backup = fixture.folder.path() / mapstrings::pathOf("Ünder Spaces.w3x.bak");
    EXPECT_EQ(map.backupPath(), backup);
    EXPECT_EQ(test_support::readFile(backup / "war3map.wts"), kTable);
    EXPECT_EQ(test_support::readFile(backup / "_Locales" / "frFR.w3mod" / "war3map.wts"),
              "STRING 2\r\n{\r\nH\xC3\xA9ros\r\n}\r\n");
    std::size_t files = 0;
    // The iterator also goes into subfolders and counts them as entries, so a backup or leftover
    // file anywhere inside the map would raise the number above 6.
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(fixture.path)) {
        ++files;
    }
    EXPECT_EQ(files, 6u) << "four files and the two locale folders";
}

TEST(MapFolderTest, SaveAsMakesANewFolderAndRefusesAnExistingOne) {
    FolderMap fixture;
    // Joining an empty name leaves a separator at the end of the path, and such a path must open
    // as the same folder map.
    Map map = opened(fixture.path / "");
    ASSERT_FALSE(map.setText(1, 2, "Héros!"));
    const fs::path copy = fixture.folder.path() / "Copy.w3x";
    ASSERT_FALSE(map.saveAs(copy));
    EXPECT_EQ(test_support::readFile(copy / "_Locales" / "frFR.w3mod" / "war3map.wts"),
              "STRING 2\r\n{\r\nHéros!\r\n}\r\n");
    // The change goes to the copy alone; the folder the map was opened from keeps its old French
    // table.
    EXPECT_EQ(test_support::readFile(fixture.path / "_Locales" / "frFR.w3mod" / "war3map.wts"),
              "STRING 2\r\n{\r\nH\xC3\xA9ros\r\n}\r\n");
    EXPECT_EQ(test_support::readFile(copy / "war3map.lua"), "-- TRIGSTR_002");
    ASSERT_FALSE(map.setText(0, 2, "Again"));
    // The target already exists as a folder, so it is refused even though the map was first opened
    // from there, and its main table stays as it was.
    const auto refused = map.saveAs(fixture.path);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, FailureKind::Unwritable);
    EXPECT_EQ(test_support::readFile(fixture.path / "war3map.wts"), kTable);
}

TEST(MapFolderTest, ABareTableRoundTripsAndBacksUpBesideItsFolderMap) {
    test_support::TemporaryFolder folder;
    const fs::path bare = folder.path() / "war3map.wts";
    test_support::writeFile(bare, kTable);
    Map map = opened(bare);
    EXPECT_EQ(map.backupPath(), folder.path() / "war3map.wts.bak");
    // Nothing has been changed yet, so this save must leave the bytes alone.
    ASSERT_FALSE(map.save());
    EXPECT_EQ(test_support::readFile(bare), kTable);
    ASSERT_FALSE(map.setText(0, 2, "Villain"));
    ASSERT_FALSE(map.save());
    EXPECT_EQ(test_support::readFile(bare),
              "STRING 2\n{\nVillain\n}\n\nSTRING 5\n// a note\n{\nQuest\nlog\n}\n");

    // A table another program wrote meanwhile is left as that program wrote it.
    ASSERT_FALSE(map.setText(0, 2, "Mine"));
    // The file on disk no longer matches what the map last wrote, so the save has to be refused
    // and "Mine" must not reach the disk.
    test_support::writeFile(bare, "STRING 2\n{\nTheirs\n}\n");
    const auto refused = map.save();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, FailureKind::Unwritable);
    EXPECT_EQ(test_support::readFile(bare), "STRING 2\n{\nTheirs\n}\n");

    FolderMap fixture;
    // A table inside a folder map is backed up beside that folder, with the folder's name in
    // front, so the backup does not become part of the map.
    const Map inside = opened(fixture.path / "war3map.wts");
    EXPECT_EQ(inside.backupPath(),
              fixture.folder.path() / mapstrings::pathOf("Ünder Spaces.w3x.war3map.wts.bak"));
}

TEST(MapFolderTest, BadInputIsRefusedWithAKind) {
    test_support::TemporaryFolder folder;
    struct Case {
        fs::path path;
        FailureKind kind;
    };
    // The folder exists and holds a script but no string table, which makes it NotAMap; the path
    // that does not exist is Unreadable instead.
    test_support::writeFile(folder.path() / "empty.w3x" / "war3map.j", "");
    // In UTF-8 the byte \xE9 must be followed by continuation bytes, and "j" is not one.
    test_support::writeFile(folder.path() / "latin1.wts", "STRING 1\n{\nd\xE9j\xE0\n}\n");
    test_support::writeFile(folder.path() / "open.wts", "STRING 1\n{\nno end\n");
    const Case cases[] = {
        {folder.path() / "empty.w3x", FailureKind::NotAMap},
        {folder.path() / "missing.w3x", FailureKind::Unreadable},
        {folder.path() / "latin1.wts", FailureKind::NotUtf8},
        {folder.path() / "open.wts", FailureKind::Malformed},
    };
    for (const Case& c : cases) {
        auto map = Map::open(c.path);
        ASSERT_TRUE(std::holds_alternative<mapstrings::Failure>(map)) << c.path;
        EXPECT_EQ(std::get<mapstrings::Failure>(map).kind, c.kind) << c.path;
    }
}

}  // namespace
