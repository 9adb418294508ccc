// Finding TRIGSTR_ references in the bytes of a map's files.
#include "mapstrings/References.h"

#include <limits>

namespace mapstrings {

// Each hit is recorded at the offset of its prefix, not of its digits. Hits come out in ascending
// offset, and a repeated id is listed once per occurrence.
std::vector<Reference> findReferences(std::string_view bytes, const std::string& file) {
    constexpr std::string_view prefix = "TRIGSTR_";
    std::vector<Reference> found;
    for (std::size_t at = bytes.find(prefix); at != std::string_view::npos;
         at = bytes.find(prefix, at + 1)) {
        std::size_t digitsEnd = at + prefix.size();
        std::uint64_t id = 0;
        bool tooLarge = false;
        while (digitsEnd < bytes.size() && bytes[digitsEnd] >= '0' && bytes[digitsEnd] <= '9') {
            id = id * 10 + static_cast<std::uint64_t>(bytes[digitsEnd] - '0');
            // The flag has to stick once set: a long enough run of digits wraps the 64-bit id back
            // to a small value that would pass for a real one. 4294967295 is still accepted,
            // 4294967296 is not.
            tooLarge = tooLarge || id > std::numeric_limits<std::uint32_t>::max();
            ++digitsEnd;
        }
        // Fewer than three digits is no reference: "TRIGSTR_7" is skipped, while "TRIGSTR_007"
        // gives id 7 and "TRIGSTR_1234" gives 1234.
        if (digitsEnd - (at + prefix.size()) >= 3 && !tooLarge) {
            found.push_back({static_cast<std::uint32_t>(id), file, at});
        }
    }
    return found;
}

const std::vector<std::string>& referringFiles() {
    static const std::vector<std::string> files{
        "war3map.w3i",     "war3map.j",       "scripts\\war3map.j", "war3map.lua",
        "war3map.wtg",     "war3map.w3u",     "war3map.w3t",        "war3map.w3a",
        "war3map.w3b",     "war3map.w3d",     "war3map.w3h",        "war3map.w3q",
        "war3mapSkin.w3u", "war3mapSkin.w3t", "war3mapSkin.w3a",    "war3mapSkin.w3b",
        "war3mapSkin.w3d", "war3mapSkin.w3h", "war3mapSkin.w3q",
    };
    return files;
}

// Goes by what follows the last dot, case-sensitively: "war3map.w3u" is object data, "war3map.w3i"
// and "war3map.W3U" are not.
bool isObjectData(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view extension = file.substr(dot);
    for (std::string_view objectData : {".w3u", ".w3t", ".w3a", ".w3b", ".w3d", ".w3h", ".w3q"}) {
        if (extension == objectData) {
            return true;
        }
    }
    return false;
}

}  // namespace mapstrings
