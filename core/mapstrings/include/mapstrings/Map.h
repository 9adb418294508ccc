// A map opened for its strings: a bare war3map.wts, a folder map (a folder holding the map's files
// as they are) or an MPQ map (.w3m, .w3x). It holds the map's string table and the table of each
// locale (_Locales/xxXX.w3mod/war3map.wts), the references to their entries from the map's other
// files, and writes changed tables back: a bare table or a folder map file by file, each through a
// checked copy renamed over it; an archive through writeArchive, which keeps every other file
// byte for byte. Nothing is written for a save with no change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mapstrings/Archive.h"
#include "mapstrings/Failure.h"
#include "mapstrings/References.h"
#include "mapstrings/StringTable.h"

namespace mapstrings {

enum class MapKind { TableFile, Folder, Archive };

struct MapTable {
    // "" for the map's own table, otherwise the locale ("deDE").
    std::string locale;
    // The table's name in the map ("war3map.wts", "_Locales\deDE.w3mod\war3map.wts").
    std::string file;
    StringTable table;
    // The bytes the file held when it was read or last saved: a file that holds others when the
    // map is saved was changed by another program, and is not written over.
    std::string onDisk;
};

class Map;
using MapOrFailure = std::variant<Map, Failure>;

class Map {
public:
    static MapOrFailure open(const std::filesystem::path& path);

    MapKind kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }
    // Why save() will refuse the map (an archive StormLib opens read-only), so that a window can
    // say so before any change; empty when it can be saved.
    const std::string& readOnlyReason() const { return archive_.readOnly; }

    // The map's own table first, then the locales' in the order the map lists them. A map
    // without a string table has none.
    const std::vector<MapTable>& tables() const { return tables_; }
    // The table of `locale` ("" for the map's own); nullopt when the map has none.
    std::optional<std::size_t> tableOf(const std::string& locale) const;

    // The references to entry `id` in the map's other files, in the order of the files.
    std::vector<Reference> referencesTo(std::uint32_t id) const;
    // The most bytes the game takes for entry `id`: the object data limit when object data
    // refers to it, the string limit otherwise.
    std::size_t limitOf(std::uint32_t id) const;

    std::optional<Failure> setText(std::size_t table, std::uint32_t id, std::string_view text);
    bool changed() const;

    std::optional<Failure> save();
    // Writes the map to `path` and goes on with the map there. A folder map is saved as a new
    // folder, which must not exist yet.
    std::optional<Failure> saveAs(const std::filesystem::path& path);

    // Where backup() puts the map as it is on disk: NAME.bak beside it (beside the folder for a
    // folder map, and for a table inside one, so that the map itself never holds it).
    std::filesystem::path backupPath() const;
    std::optional<Failure> backup() const;

private:
    MapKind kind_ = MapKind::TableFile;
    std::filesystem::path path_;
    std::vector<MapTable> tables_;
    std::vector<Reference> references_;
    ArchiveContents archive_;

    std::optional<Failure> writeTo(const std::filesystem::path& path);
    void markSaved();
};

}  // namespace mapstrings
