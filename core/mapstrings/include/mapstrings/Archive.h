// A map's MPQ archive as the map strings need it, through StormLib: every file read whole with its
// flags and locale, and a copy written with some files replaced, compacted, read back and checked
// file by file before anything is put in the map's place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mapstrings/Failure.h"

namespace mapstrings {

struct ArchivedFile {
    // The name in the archive, with "\" between folders.
    std::string name;
    std::string data;
    std::uint32_t flags = 0;
    std::uint32_t locale = 0;
};

struct ArchiveContents {
    // The bytes before the archive proper: the 512-byte HM3W header of a map, or nothing.
    std::string prefix;
    // Every file but the archive's own (listfile), (attributes) and (signature), in the order the
    // archive lists them.
    std::vector<ArchivedFile> files;
    bool hasListfile = false;
    bool hasAttributes = false;
    // Why the archive cannot be written (StormLib opens it read-only); empty when it can.
    std::string readOnly;
};

using ContentsOrFailure = std::variant<ArchiveContents, Failure>;

ContentsOrFailure readArchive(const std::filesystem::path& path);

// Writes `target` as the archive at `source` (whose contents are `expected`) with the files of
// `replacements` put in place of the files of the same name and locale, keeping their flags.
// The copy is made beside `target`, compacted, read back and compared with what it should hold
// (prefix, names, flags, locales, data, listfile and attributes); only then is it renamed over
// `target`. On any failure `target` is as it was and no copy is left.
std::optional<Failure> writeArchive(const std::filesystem::path& source,
                                    const std::filesystem::path& target,
                                    const ArchiveContents& expected,
                                    const std::vector<ArchivedFile>& replacements);

// Creates a new archive at `path` holding `files`, with a (listfile) and, when asked, an
// (attributes) file: format 1 with 4 KiB sectors, at most `maxFiles` files (0 picks a hash
// table with room to spare). The tests make their fixture maps with it.
std::optional<Failure> createArchive(const std::filesystem::path& path,
                                     const std::vector<ArchivedFile>& files, bool attributes,
                                     std::uint32_t maxFiles = 0);

}  // namespace mapstrings
