// Making fixture maps and temporary folders.
#include "MapFixtures.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "mapstrings/Files.h"

namespace test_support {

namespace fs = std::filesystem;

// Fixture maps are written to disk here for the tests to open. TemporaryFolder draws random names
// until create_directory makes a new folder, and its destructor removes the folder with an error
// code so that cleanup cannot throw. makeArchive has the library write an archive and, when asked,
// puts the 512 bytes of mapHeader in front using readFile and writeFile.
TemporaryFolder::TemporaryFolder() {
    std::random_device seed;
    std::mt19937_64 draws{seed()};
    do {
        std::ostringstream name;
        name << "tintwright-maps-" << std::hex << draws();
        path_ = fs::temp_directory_path() / name.str();
    } while (!fs::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string mapHeader(const std::string& name) {
    std::string header = "HM3W";
    header.append(4, '\0');
    header += name;
    header.push_back('\0');
    const char flagsAndPlayers[] = {0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
    header.append(flagsAndPlayers, sizeof flagsAndPlayers);
    // Pads with zeros to exactly 512 bytes, the offset at which the archive then begins.
    header.resize(512, '\0');
    return header;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + mapstrings::utf8Of(path));
    }
}

// A missing file gives an empty string, just as an empty one does.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void makeArchive(const fs::path& path, const std::vector<mapstrings::ArchivedFile>& files,
                 bool header, bool attributes, std::uint32_t maxFiles) {
    std::vector<mapstrings::ArchivedFile> compressed = files;
    for (mapstrings::ArchivedFile& file : compressed) {
        if (file.flags == 0) {
            file.flags = 0x00000200;  // compressed, as the editor stores a map's files
        }
    }
    // With a header, the archive is first made under a second name beside the map, then joined to
    // the header and removed, so that tests counting files find just the map.
    const fs::path bare = header ? fs::path(path).concat(".bare") : path;
    if (auto failed = mapstrings::createArchive(bare, compressed, attributes, maxFiles)) {
        throw std::runtime_error(failed->message);
    }
    if (header) {
        writeFile(path, mapHeader("Fixture") + readFile(bare));
        fs::remove(bare);
    }
}

}  // namespace test_support
