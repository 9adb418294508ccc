// unpack_map MAP FOLDER: writes every file of the MPQ map at MAP into FOLDER as StormLib reads it
// (the archive's "\" folders as folders, its own "(listfile)" and "(attributes)" too) and fails
// when a file does not read whole or its checksums do not match, so that a test can compare a
// saved map with what went into it file by file.
#include <StormLib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MapFixtures.h"
#include "cli/Platform.h"
#include "mapstrings/Files.h"

namespace {

bool unpackFile(HANDLE archive, const char* name, const std::filesystem::path& folder) {
    HANDLE file = nullptr;
    if (!SFileOpenFileEx(archive, name, 0, &file)) {
        std::fprintf(stderr, "unpack_map: %s does not open\n", name);
        return false;
    }
    std::string data(SFileGetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    const bool whole =
        data.empty() ||
        (SFileReadFile(file, data.data(), static_cast<DWORD>(data.size()), &read, nullptr) &&
         read == data.size());
    SFileCloseFile(file);
    if (!whole) {
        std::fprintf(stderr, "unpack_map: %s does not read whole\n", name);
        return false;
    }
    if ((SFileVerifyFile(archive, name, SFILE_VERIFY_ALL) & VERIFY_FILE_ERROR_MASK) != 0) {
        std::fprintf(stderr, "unpack_map: the checksums of %s do not match\n", name);
        return false;
    }
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    test_support::writeFile(folder / mapstrings::pathOf(relative), data);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = cli::utf8Arguments(argc, argv);
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: unpack_map MAP FOLDER\n");
        return 2;
    }
    HANDLE archive = nullptr;
    if (!SFileOpenArchive(mapstrings::pathOf(arguments[1]).c_str(), 0, STREAM_FLAG_READ_ONLY,
                          &archive)) {
        std::fprintf(stderr, "unpack_map: %s does not open as an archive\n", arguments[1].c_str());
        return 1;
    }
    const std::filesystem::path folder = mapstrings::pathOf(arguments[2]);
    bool good = true;
    SFILE_FIND_DATA found{};
    HANDLE search = SFileFindFirstFile(archive, "*", &found, nullptr);
    while (search != nullptr) {
        good = unpackFile(archive, found.cFileName, folder) && good;
        if (!SFileFindNextFile(search, &found)) {
            SFileFindClose(search);
            break;
        }
    }
    SFileCloseArchive(archive);
    return good ? 0 : 1;
}
