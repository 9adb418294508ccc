// MPQ maps opened, changed and saved: every save is read back with StormLib file by file, and
// compared with the files the fixture was made of.
#include <gtest/gtest.h>

#include <StormLib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "MapFixtures.h"
#include "mapstrings/Files.h"
#include "mapstrings/Map.h"

namespace {

namespace fs = std::filesystem;
using mapstrings::ArchivedFile;
using mapstrings::FailureKind;
using mapstrings::Map;

// Tests build an archive from mapFiles with makeArchive, open it through opened, edit it with
// setText and then save. They compare the result either byte for byte through readFile or entry by
// entry through readBack, which goes to StormLib directly and so does not rely on Map's own
// reading. The parameterised tests run on archives with and without the 512-byte header. The later
// ones cover a full archive, refused input and a map that changes on disk while it is open. The
// expected values are tied to the fixture's texts, ids, file order and sizes.
const std::string kTable =
    "\xEF\xBB\xBFSTRING 1\r\n{\r\nMy Map\r\n}\r\n\r\n"
    "STRING 4\r\n// Units: h000 (Footman), Tip (Tooltip)\r\n{\r\nTrain a Footman\r\n}\r\n\r\n"
    "STRING 9\r\n{\r\nVictory!\r\n}\r\n";
// Differs from kTable in the text line of STRING 4 alone. The byte order mark, the comment, the
// blank lines and the CR LF breaks must come through an edit as they were.
const std::string kChangedTable =
    "\xEF\xBB\xBFSTRING 1\r\n{\r\nMy Map\r\n}\r\n\r\n"
    "STRING 4\r\n// Units: h000 (Footman), Tip (Tooltip)\r\n{\r\n|cffff0000Train|r\r\n}\r\n\r\n"
    "STRING 9\r\n{\r\nVictory!\r\n}\r\n";
const std::string kGermanTable = "STRING 4\r\n{\r\nFu\xC3\x9Fsoldat ausbilden\r\n}\r\n";

// Flags of 0 are turned into the compressed flag by makeArchive. Order matters to a test below
// that edits files[2], the script, and the number of files, six, goes into the size of the full
// archive.
std::vector<ArchivedFile> mapFiles() {
    // The ten bytes of "unit data " put the reference at offset 10, which the listing test
    // expects. The zero byte at the end makes the content binary, so it has to be handled by
    // length.
    std::string objects = "unit data TRIGSTR_004 more";
    objects.push_back('\0');
    return {
        {"war3map.w3i", "info TRIGSTR_001", 0, 0},
        {"war3map.wts", kTable, 0, 0},
        {"war3map.j", "function main takes nothing returns nothing // TRIGSTR_009\n", 0, 0},
        {"war3map.w3u", objects, 0, 0},
        {"_Locales\\deDE.w3mod\\war3map.wts", kGermanTable, 0, 0},
        {"war3map.mmp", std::string(9000, '\x7F'), 0, 0},
    };
}

struct StormFile {
    std::string data;
    std::uint32_t flags;
    std::uint32_t locale;
};

// Every file of the archive at `path` as StormLib reads it, by name; the archive's own files
// included.
std::map<std::string, StormFile> readBack(const fs::path& path) {
    // Keyed by name alone: if a name turned up under two locales, the later one would replace the
    // earlier.
    std::map<std::string, StormFile> files;
    HANDLE archive = nullptr;
    if (!SFileOpenArchive(path.c_str(), 0, STREAM_FLAG_READ_ONLY, &archive)) {
        ADD_FAILURE() << "the archive does not open";
        return files;
    }
    SFILE_FIND_DATA found{};
    HANDLE search = SFileFindFirstFile(archive, "*", &found, nullptr);
    while (search != nullptr) {
        HANDLE file = nullptr;
        EXPECT_TRUE(SFileOpenFileEx(archive, found.cFileName, 0, &file)) << found.cFileName;
        std::string data(SFileGetFileSize(file, nullptr), '\0');
        DWORD read = 0;
        // SFileReadFile returns false when fewer bytes arrive than were asked for, so the
        // expectation also catches a short read. An empty file is recorded with empty data and no
        // read.
        if (!data.empty()) {
            EXPECT_TRUE(
                SFileReadFile(file, data.data(), static_cast<DWORD>(data.size()), &read, nullptr));
        }
        SFileCloseFile(file);
        // Checks the stored checksums as well as the content, so an attributes file that no longer
        // fits a rewritten table shows up here.
        const DWORD verified = SFileVerifyFile(archive, found.cFileName, SFILE_VERIFY_ALL);
        EXPECT_EQ(verified & VERIFY_FILE_ERROR_MASK, 0u) << found.cFileName;
        files[found.cFileName] = {data, found.dwFileFlags, found.lcLocale};
        // The search handle is closed once no file is left, and the break ends the loop, whose own
        // condition covers just an archive where the first search finds nothing.
        if (!SFileFindNextFile(search, &found)) {
            SFileFindClose(search);
            break;
        }
    }
    SFileCloseArchive(archive);
    return files;
}

// ASSERT macros need a function returning void, so a failed open is recorded and then thrown to
// stop the test. The Map is moved out of the variant.
Map opened(const fs::path& path) {
    auto map = Map::open(path);
    if (auto* failure = std::get_if<mapstrings::Failure>(&map)) {
        ADD_FAILURE() << failure->message;
        throw std::runtime_error(failure->message);
    }
    return std::get<Map>(std::move(map));
}

class MapArchiveTest : public ::testing::TestWithParam<bool> {
protected:
    // Must be declared before path, whose initializer asks it for the folder. Members are built in
    // the order of declaration.
    test_support::TemporaryFolder folder;
    // With spaces and characters outside ASCII, as people name their maps.
    fs::path path = folder.path() / mapstrings::pathOf("Mäp of Ŝtrings.w3x");
    bool header() const { return GetParam(); }
};

// Both tables are stored under locale 0, so "deDE" can come only from the folder name
// _Locales\deDE.w3mod. The main table comes first, with an empty locale, and the tests use its
// index 0 in setText.
TEST_P(MapArchiveTest, ListsEveryTableWithReferencesAndLimits) {
    test_support::makeArchive(path, mapFiles(), header(), true);
    const Map map = opened(path);
    EXPECT_EQ(map.kind(), mapstrings::MapKind::Archive);
    ASSERT_EQ(map.tables().size(), 2u);
    EXPECT_EQ(map.tables()[0].locale, "");
    EXPECT_EQ(map.tables()[1].locale, "deDE");
    EXPECT_EQ(map.tables()[1].table.find(4)->text, "Fu\xC3\x9Fsoldat ausbilden");
    const auto& entries = map.tables()[0].table.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].comment, "Units: h000 (Footman), Tip (Tooltip)");
    const auto references = map.referencesTo(4);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].file, "war3map.w3u");
    EXPECT_EQ(references[0].offset, 10u);
    // Entry 4 is referred to from war3map.w3u, which is object data, and gets the lower limit of
    // 1023. Entry 9 is referred to from the script and gets 4096.
    EXPECT_EQ(map.limitOf(4), 1023u);
    EXPECT_EQ(map.limitOf(9), 4096u);
    EXPECT_EQ(map.referencesTo(1)[0].file, "war3map.w3i");
    EXPECT_EQ(map.referencesTo(9)[0].file, "war3map.j");
}

TEST_P(MapArchiveTest, SavingChangesTheTableAndKeepsEveryOtherFile) {
    test_support::makeArchive(path, mapFiles(), header(), true);
    const auto before = readBack(path);
    const std::string original = test_support::readFile(path);
    Map map = opened(path);
    // setText and save return a failure when something goes wrong, so an empty result means
    // success. The first argument picks the table: 0 is the main one, 1 the German one.
    ASSERT_FALSE(map.setText(0, 4, "|cffff0000Train|r"));
    ASSERT_FALSE(map.setText(1, 4, "Ausbilden"));
    EXPECT_TRUE(map.changed());
    ASSERT_FALSE(map.save());
    EXPECT_FALSE(map.changed());

    const std::string saved = test_support::readFile(path);
    EXPECT_EQ(saved.substr(0, 4), header() ? "HM3W" : "MPQ\x1A");
    if (header()) {
        EXPECT_EQ(saved.substr(0, 512), original.substr(0, 512));
    }
    const auto after = readBack(path);
    // Equal counts, together with the lookup of each old name below, show that no file was lost
    // and none was added.
    ASSERT_EQ(after.size(), before.size());
    // The list file and the attributes are left out of the byte comparison, since checksums must
    // follow the new tables. Their flags and locale are still compared, and the names in the list
    // file are checked further down.
    for (const auto& [name, file] : before) {
        ASSERT_TRUE(after.contains(name)) << name;
        EXPECT_EQ(after.at(name).flags, file.flags) << name;
        EXPECT_EQ(after.at(name).locale, 0u) << name;
        if (name == "war3map.wts") {
            EXPECT_EQ(after.at(name).data, kChangedTable);
        } else if (name == "_Locales\\deDE.w3mod\\war3map.wts") {
            EXPECT_EQ(after.at(name).data, "STRING 4\r\n{\r\nAusbilden\r\n}\r\n");
        } else if (name != "(listfile)" && name != "(attributes)") {
            EXPECT_EQ(after.at(name).data, file.data) << name;
        }
    }
    // The mask joins 0x200 for compressed, 0x10000 for encrypted and 0x20000 for the fixed key.
    // Comparing with the whole mask requires all three bits and ignores any others.
    EXPECT_EQ(after.at("(listfile)").flags & 0x30200u, 0x30200u)
        << "the listfile stays compressed and encrypted with the fixed key";
    for (const ArchivedFile& file : mapFiles()) {
        EXPECT_NE(after.at("(listfile)").data.find(file.name), std::string::npos) << file.name;
    }
    // No stray copy is left beside the map.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// Setting entry 9 to the text it already has must not count as a change. Both save and saveAs then
// have to give the original bytes instead of a rebuilt archive, and after saveAs the map's path is
// that of the copy.
TEST_P(MapArchiveTest, AnUnchangedSaveOrSaveAsKeepsTheBytes) {
    test_support::makeArchive(path, mapFiles(), header(), false);
    const std::string original = test_support::readFile(path);
    Map map = opened(path);
    ASSERT_FALSE(map.setText(0, 9, "Victory!"));
    ASSERT_FALSE(map.save());
    EXPECT_EQ(test_support::readFile(path), original);
    const fs::path copy = folder.path() / "copy.w3m";
    ASSERT_FALSE(map.saveAs(copy));
    EXPECT_EQ(test_support::readFile(copy), original);
    EXPECT_EQ(map.path(), copy);
}

TEST_P(MapArchiveTest, SavingAgainAndAgainDoesNotGrowTheMap) {
    test_support::makeArchive(path, mapFiles(), header(), true);
    Map map = opened(path);
    ASSERT_FALSE(map.setText(0, 9, "Victory, once"));
    ASSERT_FALSE(map.save());
    const auto firstSize = fs::file_size(path);
    // Texts alternate so that each round is a real change. The last round has i = 7, which is odd,
    // so the map ends with "Victory, once", the same text it had when firstSize was taken.
    for (int i = 0; i < 8; ++i) {
        ASSERT_FALSE(map.setText(0, 9, i % 2 == 0 ? "Victory, twice" : "Victory, once"));
        ASSERT_FALSE(map.save());
    }
    // With the same text at both measurements the sizes should nearly agree, and 16 bytes are
    // allowed for small differences. Eight old tables left behind as unused space would go far
    // beyond that.
    EXPECT_LE(fs::file_size(path), firstSize + 16);
    EXPECT_EQ(opened(path).tables()[0].table.find(9)->text, "Victory, once");
}

// Bool supplies false and true, so each TEST_P above runs twice, under the names Bare and Header.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutHeader, MapArchiveTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Header" : "Bare"; });

TEST(MapArchiveEdgeTest, AFullHashTableStillTakesTheNewTable) {
    test_support::TemporaryFolder folder;
    const fs::path path = folder.path() / "full.w3x";
    // Room for the files, the listfile and the attributes, and no more.
    const auto files = mapFiles();
    // Six files and the two archive files make a limit of 8. A save that added the new table as a
    // further entry before dropping the old one would need a ninth.
    test_support::makeArchive(path, files, false, true,
                              static_cast<std::uint32_t>(files.size() + 2));
    Map map = opened(path);
    ASSERT_FALSE(map.setText(0, 1, std::string(3000, 'x')));
    ASSERT_FALSE(map.save());
    EXPECT_EQ(opened(path).tables()[0].table.find(1)->text, std::string(3000, 'x'));
}

TEST(MapArchiveEdgeTest, RefusalsLeaveTheMapUntouched) {
    test_support::TemporaryFolder folder;
    const fs::path notMap = folder.path() / "not a map.w3x";
    // Neither an HM3W nor an MPQ signature occurs in these bytes, hence NotAMap and not
    // Unreadable.
    test_support::writeFile(notMap, std::string(2048, 'z'));
    auto failed = Map::open(notMap);
    ASSERT_TRUE(std::holds_alternative<mapstrings::Failure>(failed));
    EXPECT_EQ(std::get<mapstrings::Failure>(failed).kind, FailureKind::NotAMap);

    // A table that is not UTF-8 inside the archive names the file and the place.
    const fs::path badTable = folder.path() / "bad.w3x";
    test_support::makeArchive(badTable, {{"war3map.wts", "STRING 1\n{\n\xFF\n}\n", 0, 0}}, false,
                              true);
    failed = Map::open(badTable);
    ASSERT_TRUE(std::holds_alternative<mapstrings::Failure>(failed));
    EXPECT_EQ(std::get<mapstrings::Failure>(failed).kind, FailureKind::NotUtf8);
    EXPECT_NE(std::get<mapstrings::Failure>(failed).message.find("war3map.wts, line 3: byte 11"),
              std::string::npos)
        << std::get<mapstrings::Failure>(failed).message;

    // A text the table cannot hold is refused before anything is written.
    const fs::path good = folder.path() / "good.w3x";
    test_support::makeArchive(good, mapFiles(), true, true);
    const std::string original = test_support::readFile(good);
    Map map = opened(good);
    // The second line would be read as the closing brace of the entry. The refused call leaves the
    // map unchanged, so the save after it succeeds and the bytes stay the same.
    EXPECT_EQ(map.setText(0, 4, "ok\n}")->kind, FailureKind::CannotHold);
    ASSERT_FALSE(map.save());
    EXPECT_EQ(test_support::readFile(good), original);

    // An archive cut short is refused when opened.
    const fs::path cut = folder.path() / "cut.w3x";
    // The front of the file is intact, so it is still recognised as an archive and fails as
    // Unreadable, not as NotAMap.
    test_support::writeFile(cut, original.substr(0, original.size() - 40));
    auto cutMap = Map::open(cut);
    ASSERT_TRUE(std::holds_alternative<mapstrings::Failure>(cutMap));
    EXPECT_EQ(std::get<mapstrings::Failure>(cutMap).kind, FailureKind::Unreadable);

    // A protected map (here a sector size with a high byte, which the game ignores and StormLib
    // takes as a sign of a protector) is listed, but saving it is refused and it stays as it was.
    const fs::path guarded = folder.path() / "protected.w3x";
    std::string protectedBytes = original;
    // This map was made with a header, so the archive starts at 512. Its sector size is a
    // little-endian 16-bit field at 0x0E, which makes 0x0F the high byte.
    protectedBytes[512 + 0x0F] = '\x01';
    test_support::writeFile(guarded, protectedBytes);
    Map protectedMap = opened(guarded);
    EXPECT_EQ(protectedMap.tables()[0].table.find(9)->text, "Victory!");
    EXPECT_NE(protectedMap.readOnlyReason().find("protected map"), std::string::npos);
    EXPECT_EQ(map.readOnlyReason(), "");
    // Editing a read-only map in memory is accepted; the refusal comes from save, with the same
    // reason that readOnlyReason gives.
    ASSERT_FALSE(protectedMap.setText(0, 9, "changed"));
    const auto refused = protectedMap.save();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, FailureKind::Unwritable);
    EXPECT_NE(refused->message.find("protected map"), std::string::npos) << refused->message;
    EXPECT_EQ(test_support::readFile(guarded), protectedBytes);
    // The five entries are the maps this test wrote: not a map, bad, good, cut and protected.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 5)
        << "no copy is left beside the maps";
}

}  // namespace

namespace {

// The map has a pending change when the file is replaced underneath it. Saving must notice that
// the file is no longer the one it opened and refuse, because writing would lose the other
// program's script.
TEST(MapArchiveEdgeTest, AMapSavedByAnotherProgramMeanwhileIsNotWrittenOver) {
    test_support::TemporaryFolder folder;
    const fs::path path = folder.path() / "shared.w3x";
    test_support::makeArchive(path, mapFiles(), true, true);
    Map map = opened(path);
    ASSERT_FALSE(map.setText(0, 9, "Ours"));
    // The editor saves the map with a new script while the strings are open.
    auto files = mapFiles();
    files[2].data = "function main takes nothing returns nothing // edited\n";
    test_support::makeArchive(path, files, true, true);
    const std::string theirs = test_support::readFile(path);
    const auto refused = map.save();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, FailureKind::Unwritable);
    EXPECT_NE(refused->message.find("changed by another program"), std::string::npos)
        << refused->message;
    EXPECT_EQ(test_support::readFile(path), theirs);
}

}  // namespace
