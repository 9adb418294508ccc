// Where a map's other files point at entries of its string table: "TRIGSTR_" and at least three
// digits (TRIGSTR_004 is entry 4), in the map's info, its script, its triggers and its object data.
// A text that is written into those files itself, rather than into the table, is not an entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mapstrings {

struct Reference {
    std::uint32_t id = 0;
    // The file's name in the map, as the map names it ("war3map.j", "war3mapSkin.w3u").
    std::string file;
    // The byte offset of the "T" of TRIGSTR_ in that file.
    std::size_t offset = 0;
};

// Every reference in `bytes`, the contents of the map's file `file`, in order.
std::vector<Reference> findReferences(std::string_view bytes, const std::string& file);

// The files a map's references are looked for in; object data and the game's skin files among
// them give their strings the object data limit.
const std::vector<std::string>& referringFiles();
bool isObjectData(std::string_view file);

// The most UTF-8 bytes a string may have in the game: 1023 for one referred to from object data,
// 4096 for any other.
inline constexpr std::size_t kObjectDataLimit = 1023;
inline constexpr std::size_t kStringLimit = 4096;

}  // namespace mapstrings
