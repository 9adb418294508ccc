// make_map_fixture OUT FOLDER [--header] [--no-attributes]: an MPQ map at OUT holding every file
// under FOLDER (folders joined by "\" in the archive), for the tests of the command-line program.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "MapFixtures.h"
#include "cli/Platform.h"
#include "mapstrings/Files.h"

int main(int argc, char** argv) {
    // Windows hands argv over in the ANSI code page; the paths of the tests are not all in it.
    const std::vector<std::string> arguments = cli::utf8Arguments(argc, argv);
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: make_map_fixture OUT FOLDER [--header] [--no-attributes]\n");
        return 2;
    }
    bool header = false;
    bool attributes = true;
    for (std::size_t i = 3; i < arguments.size(); ++i) {
        header = header || arguments[i] == "--header";
        attributes = attributes && arguments[i] != "--no-attributes";
    }
    namespace fs = std::filesystem;
    const fs::path folder = mapstrings::pathOf(arguments[2]);
    std::vector<mapstrings::ArchivedFile> files;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        std::string name = mapstrings::utf8Of(path.lexically_relative(folder));
        std::replace(name.begin(), name.end(), '/', '\\');
        files.push_back({name, test_support::readFile(path), 0, 0});
    }
    try {
        test_support::makeArchive(mapstrings::pathOf(arguments[1]), files, header, attributes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_map_fixture: %s\n", e.what());
        return 1;
    }
    return 0;
}
