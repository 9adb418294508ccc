// Fixture maps for the tests, made with the map library's archive writer (StormLib underneath):
// archives with and without the 512-byte HM3W header, folder maps and bare tables, in temporary
// folders that go with the test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "mapstrings/Archive.h"

namespace test_support {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The 512 bytes the game writes before a map's archive: "HM3W", the map's name, flags and players.
std::string mapHeader(const std::string& name);

// An archive at `path` holding `files` (compressed, locale 0 unless given), with a listfile and,
// when asked, an attributes file; `header` puts mapHeader before it.
void makeArchive(const std::filesystem::path& path,
                 const std::vector<mapstrings::ArchivedFile>& files, bool header, bool attributes,
                 std::uint32_t maxFiles = 0);

// A file of `bytes` at `path`, its folders made.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);

}  // namespace test_support
