// Opening a map of any of its three kinds, and saving its changed string tables.
#include "mapstrings/Map.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <system_error>
#include <utility>

#include "mapstrings/Files.h"

namespace mapstrings {

namespace fs = std::filesystem;

namespace {

// Loads the string tables of a map that is a folder, a single table file or an archive, and saves
// the changed ones in the same form. Map::open picks the kind and fills the tables and the
// references to their entries. Edits stay in memory until writeTo, which save and saveAs share,
// puts them on disk by a route that depends on the kind. Each table also keeps the bytes it was
// read as, or the archive's contents do, so that a save can refuse when the disk no longer
// matches. After a successful write markSaved brings these records up to date.
constexpr std::string_view kTable = "war3map.wts";

// Works byte by byte and keeps the length, so a position found in the lowered text is valid in the
// original too. localeOfTable relies on that.
std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The locale of "_Locales\xxXX.w3mod\war3map.wts" (either slash, any case); nullopt for any other
// name.
std::optional<std::string> localeOfTable(std::string_view name) {
    // The lowered copy is only for comparing; the result is cut from `name` and keeps its case.
    // For "_Locales\deDE.w3mod\war3map.wts" localeBegin is 9 and slash is 19, so `part` has 10
    // characters, and without the 6 of ".w3mod" the locale is "deDE".
    const std::string lower = lowered(name);
    constexpr std::string_view folder = "_locales";
    constexpr std::string_view suffix = ".w3mod";
    if (!lower.starts_with(folder) || lower.size() <= folder.size() ||
        (lower[folder.size()] != '\\' && lower[folder.size()] != '/')) {
        return std::nullopt;
    }
    const std::size_t localeBegin = folder.size() + 1;
    const std::size_t slash = lower.find_first_of("\\/", localeBegin);
    // Everything after this slash has to be the table's name, so a table one folder deeper does
    // not count.
    if (slash == std::string::npos || lower.substr(slash + 1) != kTable) {
        return std::nullopt;
    }
    const std::string_view part = std::string_view(lower).substr(localeBegin, slash - localeBegin);
    // A folder called just ".w3mod" would give an empty locale, which is how the map's own table
    // is marked.
    if (!part.ends_with(suffix) || part.size() == suffix.size()) {
        return std::nullopt;
    }
    return std::string(name.substr(localeBegin, part.size() - suffix.size()));
}

// Nothing is added to `tables` when the bytes do not parse. `name` is passed along for the parser,
// while `file` is the name under which the table is found again when saving.
std::optional<Failure> addTable(std::vector<MapTable>& tables, std::string locale, std::string file,
                                std::string bytes, const std::string& name) {
    TableOrFailure read = StringTable::read(bytes, name);
    if (auto* failure = std::get_if<Failure>(&read)) {
        return std::move(*failure);
    }
    // The bytes are moved only now, after parsing. They are kept beside the table as its state on
    // disk.
    tables.push_back({std::move(locale), std::move(file), std::move(std::get<StringTable>(read)),
                      std::move(bytes)});
    return std::nullopt;
}

bool endsWithMapExtension(const fs::path& path) {
    const std::string extension = lowered(utf8Of(path.extension()));
    return extension == ".w3x" || extension == ".w3m";
}

// The folder map a path lies in, when its parent folder is one.
std::optional<fs::path> enclosingFolderMap(const fs::path& path) {
    // Made absolute first, so that a bare "war3map.wts" is judged by the current folder's name
    // instead of an empty parent. Only the direct parent is looked at.
    const fs::path parent = fs::absolute(path).parent_path();
    if (endsWithMapExtension(parent)) {
        return parent;
    }
    return std::nullopt;
}

std::optional<Failure> copyFolder(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive, error);
    if (error) {
        fs::remove_all(to, error);
        return Failure{FailureKind::Unwritable,
                       systemMessage("cannot copy the folder map to", to, error)};
    }
    return std::nullopt;
}

// Puts the finished folder `ready` at `target`, which may hold an older copy to replace.
std::optional<Failure> putFolderInPlace(const fs::path& ready, const fs::path& target) {
    std::error_code error;
    fs::path old;
    if (fs::exists(target, error)) {
        // A folder that holds files cannot be renamed over, so the older one first steps aside
        // under a temporary name. `old` stays empty when there was none, and the later steps use
        // that to know whether there is something to restore or delete.
        old = temporaryBeside(target);
        fs::rename(target, old, error);
        if (error) {
            fs::remove_all(ready, error);
            return Failure{FailureKind::Unwritable, systemMessage("cannot replace", target, error)};
        }
    }
    fs::rename(ready, target, error);
    if (error) {
        // The failure is built while `error` still holds the rename's result; the clean-up reports
        // into a code of its own.
        const Failure failure{FailureKind::Unwritable,
                              systemMessage("cannot replace", target, error)};
        std::error_code ignored;
        if (!old.empty()) {
            // Puts the older folder back under its name, so that a failed swap does not leave the
            // target missing.
            fs::rename(old, target, ignored);
        }
        fs::remove_all(ready, ignored);
        return failure;
    }
    if (!old.empty()) {
        // The new folder is already in place, so a leftover that cannot be deleted does not make
        // the step fail.
        fs::remove_all(old, error);
    }
    return std::nullopt;
}

// Why `path` must not be written over: it no longer holds `onDisk`, the bytes it was read as.
std::optional<Failure> changedOnDisk(const fs::path& path, const std::string& onDisk) {
    const BytesOrFailure now = readWholeFile(path);
    // A file that is gone or unreadable also blocks the save, as nothing shows that it is still
    // the one that was opened.
    if (const auto* failure = std::get_if<Failure>(&now)) {
        return Failure{FailureKind::Unwritable, failure->message};
    }
    if (std::get<std::string>(now) != onDisk) {
        return Failure{FailureKind::Unwritable,
                       utf8Of(path) +
                           " was changed by another program since it was opened; it is left as "
                           "it is (open it again to see the changes)"};
    }
    return std::nullopt;
}

}  // namespace

// Tries the kinds in order: an existing folder, then the extension .wts, then an archive for all
// else, so a missing path gets its message from readArchive. When the map's own table is present
// it becomes tables_[0]. A folder must have that table, whereas an archive without one still
// opens.
MapOrFailure Map::open(const fs::path& given) {
    Map map;
    // "Map.w3x/" names the folder "Map.w3x", whose backup goes beside it.
    map.path_ = given.has_filename() ? given : given.parent_path();
    const fs::path path = map.path_;
    const std::string name = utf8Of(path);
    std::error_code error;
    if (fs::is_directory(path, error)) {
        map.kind_ = MapKind::Folder;
        const fs::path table = path / pathOf(kTable);
        if (!fs::is_regular_file(table, error)) {
            return Failure{FailureKind::NotAMap,
                           name + " is not a map: the folder holds no war3map.wts"};
        }
        BytesOrFailure bytes = readWholeFile(table);
        if (auto* failure = std::get_if<Failure>(&bytes)) {
            return std::move(*failure);
        }
        if (auto failed = addTable(map.tables_, "", std::string(kTable),
                                   std::move(std::get<std::string>(bytes)), utf8Of(table))) {
            return std::move(*failed);
        }
        const fs::path locales = path / "_Locales";
        std::vector<fs::path> localeFolders;
        if (fs::is_directory(locales, error)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(locales, error)) {
                localeFolders.push_back(entry.path());
            }
        }
        // The order in which a folder lists its entries is not specified; sorting gives the tables
        // the same order on each opening.
        std::sort(localeFolders.begin(), localeFolders.end());
        for (const fs::path& folder : localeFolders) {
            // Kept relative to the map with forward slashes, because writeTo joins it to whichever
            // folder it writes into.
            const std::string file =
                "_Locales/" + utf8Of(folder.filename()) + "/" + std::string(kTable);
            const auto locale = localeOfTable(file);
            const fs::path localeTable = folder / pathOf(kTable);
            // Entries that are not named like a locale folder or hold no table are passed over,
            // not treated as errors.
            if (!locale || !fs::is_regular_file(localeTable, error)) {
                continue;
            }
            BytesOrFailure localeBytes = readWholeFile(localeTable);
            if (auto* failure = std::get_if<Failure>(&localeBytes)) {
                return std::move(*failure);
            }
            if (auto failed =
                    addTable(map.tables_, *locale, file,
                             std::move(std::get<std::string>(localeBytes)), utf8Of(localeTable))) {
                return std::move(*failed);
            }
        }
        for (const std::string& referring : referringFiles()) {
            std::string relative = referring;
            // The listed names may use backslashes, which are not separators outside Windows.
            std::replace(relative.begin(), relative.end(), '\\', '/');
            const fs::path file = path / pathOf(relative);
            if (!fs::is_regular_file(file, error)) {
                continue;
            }
            BytesOrFailure bytes2 = readWholeFile(file);
            if (auto* failure = std::get_if<Failure>(&bytes2)) {
                return std::move(*failure);
            }
            auto found = findReferences(std::get<std::string>(bytes2), relative);
            map.references_.insert(map.references_.end(), found.begin(), found.end());
        }
        return map;
    }

    if (lowered(utf8Of(path.extension())) == ".wts") {
        map.kind_ = MapKind::TableFile;
        BytesOrFailure bytes = readWholeFile(path);
        if (auto* failure = std::get_if<Failure>(&bytes)) {
            return std::move(*failure);
        }
        // The table is recorded as war3map.wts whatever the file is called. That does no harm,
        // since writeTo uses the target path for this kind.
        if (auto failed = addTable(map.tables_, "", std::string(kTable),
                                   std::move(std::get<std::string>(bytes)), name)) {
            return std::move(*failed);
        }
        return map;
    }

    map.kind_ = MapKind::Archive;
    ContentsOrFailure contents = readArchive(path);
    if (auto* failure = std::get_if<Failure>(&contents)) {
        return std::move(*failure);
    }
    map.archive_ = std::move(std::get<ArchiveContents>(contents));
    // The map's own table first, whatever its place in the archive.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ArchivedFile& file : map.archive_.files) {
            const bool own = lowered(file.name) == kTable;
            const auto locale = localeOfTable(file.name);
            // Pass 0 takes only the map's own table and pass 1 only names with a locale. The map's
            // own name has no locale part, so no file is taken twice and *locale below is read
            // only when it holds a value.
            if ((pass == 0 && !own) || (pass == 1 && !locale)) {
                continue;
            }
            if (auto failed = addTable(map.tables_, own ? "" : *locale, file.name, file.data,
                                       name + ": " + file.name)) {
                return std::move(*failed);
            }
        }
    }
    for (const std::string& referring : referringFiles()) {
        for (const ArchivedFile& file : map.archive_.files) {
            // Names are compared without regard to case. Each match adds its references, so
            // versions of one file in several locales all count.
            if (lowered(file.name) == lowered(referring)) {
                auto found = findReferences(file.data, file.name);
                map.references_.insert(map.references_.end(), found.begin(), found.end());
            }
        }
    }
    return map;
}

// An empty locale finds the map's own table, if there is one. Case is ignored, so "dede" finds
// "deDE".
std::optional<std::size_t> Map::tableOf(const std::string& locale) const {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        if (lowered(tables_[i].locale) == lowered(locale)) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<Reference> Map::referencesTo(std::uint32_t id) const {
    std::vector<Reference> found;
    std::copy_if(references_.begin(), references_.end(), std::back_inserter(found),
                 [id](const Reference& reference) { return reference.id == id; });
    return found;
}

// One reference from object data is enough to apply that limit, even when other files refer to the
// same entry. An entry without references gets the general limit.
std::size_t Map::limitOf(std::uint32_t id) const {
    const bool fromObjectData =
        std::any_of(references_.begin(), references_.end(), [id](const Reference& reference) {
            return reference.id == id && isObjectData(reference.file);
        });
    return fromObjectData ? kObjectDataLimit : kStringLimit;
}

// `table` is an index as tableOf returns it. The edit changes memory only, and a refusal by the
// table itself is passed on unchanged.
std::optional<Failure> Map::setText(std::size_t table, std::uint32_t id, std::string_view text) {
    if (table >= tables_.size()) {
        return Failure{FailureKind::NoSuchEntry, "the map has no such string table"};
    }
    return tables_[table].table.setText(id, text);
}

bool Map::changed() const {
    return std::any_of(tables_.begin(), tables_.end(),
                       [](const MapTable& table) { return table.table.changed(); });
}

// Must run only after a write succeeded. It makes the remembered disk state equal to the current
// tables; without it the next save would compare the disk with the older bytes and take the map's
// own save for another program's change.
void Map::markSaved() {
    for (MapTable& table : tables_) {
        if (kind_ == MapKind::Archive) {
            // For an archive the remembered state is archive_, which writeArchive receives as the
            // expected contents, so the new bytes have to go in there too.
            for (ArchivedFile& file : archive_.files) {
                if (file.name == table.file) {
                    file.data = table.table.bytes();
                }
            }
        }
        table.onDisk = table.table.bytes();
        table.table.markSaved();
    }
}

// Leaves path_ and the tables' changed state alone, so after a failure the caller can try again.
// Only a target equal to path_ counts as saving in place; with another target path_ remains the
// source.
std::optional<Failure> Map::writeTo(const fs::path& target) {
    const bool inPlace = target == path_;
    switch (kind_) {
        case MapKind::TableFile:
            // Saving in place without edits does not touch the file, whereas saving elsewhere
            // writes it even when unchanged.
            if (inPlace && !changed()) {
                return std::nullopt;
            }
            if (inPlace) {
                if (auto changed = changedOnDisk(target, tables_.front().onDisk)) {
                    return changed;
                }
            }
            return replaceFile(target, tables_.front().table.bytes());
        case MapKind::Folder: {
            fs::path folder = target;
            if (!inPlace) {
                std::error_code error;
                if (fs::exists(target, error)) {
                    return Failure{
                        FailureKind::Unwritable,
                        "cannot save the folder map as " + utf8Of(target) + ": it exists already"};
                }
                // The new folder map is put together under a temporary name and appears at the
                // target only when its tables are written.
                folder = temporaryBeside(target);
                if (auto failed = copyFolder(path_, folder)) {
                    return failed;
                }
            }
            // All changed tables are checked before the first is written, so a conflict in the
            // last one does not leave the others already saved.
            for (const MapTable& table : tables_) {
                if (inPlace && table.table.changed()) {
                    if (auto changed = changedOnDisk(folder / pathOf(table.file), table.onDisk)) {
                        return changed;
                    }
                }
            }
            for (const MapTable& table : tables_) {
                if (!table.table.changed()) {
                    continue;
                }
                if (auto failed = replaceFile(folder / pathOf(table.file), table.table.bytes())) {
                    // Only the temporary copy may be deleted here. When saving in place `folder`
                    // is the map itself.
                    if (!inPlace) {
                        std::error_code ignored;
                        fs::remove_all(folder, ignored);
                    }
                    return failed;
                }
            }
            return inPlace ? std::nullopt : putFolderInPlace(folder, target);
        }
        case MapKind::Archive: {
            std::vector<ArchivedFile> replacements;
            for (const MapTable& table : tables_) {
                if (!table.table.changed()) {
                    continue;
                }
                // The search finds a file because open took table.file from this same list.
                const auto file =
                    std::find_if(archive_.files.begin(), archive_.files.end(),
                                 [&](const ArchivedFile& held) { return held.name == table.file; });
                // The 0 stands where the flags go. writeArchive ignores it and keeps the flags the
                // archive already has for the file.
                replacements.push_back({table.file, table.table.bytes(), 0, file->locale});
            }
            if (replacements.empty()) {
                if (inPlace) {
                    return std::nullopt;
                }
                // Unchanged, the map is copied as it is rather than rewritten by the library.
                BytesOrFailure bytes = readWholeFile(path_);
                if (auto* failure = std::get_if<Failure>(&bytes)) {
                    return std::move(*failure);
                }
                // Copied byte for byte, so a map that is read-only for editing can still be saved
                // elsewhere while it has no changes.
                return replaceFile(target, std::get<std::string>(bytes));
            }
            return writeArchive(path_, target, archive_, replacements);
        }
    }
    return std::nullopt;
}

// A failed write skips markSaved, so changed() still answers true and the edits are not taken for
// saved.
std::optional<Failure> Map::save() {
    if (auto failed = writeTo(path_)) {
        return failed;
    }
    markSaved();
    return std::nullopt;
}

std::optional<Failure> Map::saveAs(const fs::path& path) {
    if (auto failed = writeTo(path)) {
        return failed;
    }
    // Moved to the new path only after the write, because writeTo reads the unchanged parts of the
    // map from the old one.
    path_ = path;
    markSaved();
    return std::nullopt;
}

// "Map.w3x" gives "Map.w3x.bak". A table opened inside a folder map, "Map.w3x/war3map.wts", gives
// "Map.w3x.war3map.wts.bak" beside the folder, so the backup does not become part of the map.
fs::path Map::backupPath() const {
    fs::path beside = path_;
    if (kind_ == MapKind::TableFile) {
        if (const auto folderMap = enclosingFolderMap(path_)) {
            beside = *folderMap;
            // The += operator extends the last name; /= would have added a level inside the
            // folder.
            beside += ".";
            beside += path_.filename();
        }
    }
    beside += ".bak";
    return beside;
}

// Copies what is on disk, not the tables in memory, so it has to run before a save to keep the
// earlier state. An older backup is replaced only once the new copy is complete.
std::optional<Failure> Map::backup() const {
    const fs::path target = backupPath();
    if (kind_ == MapKind::Folder) {
        const fs::path copy = temporaryBeside(target);
        if (auto failed = copyFolder(path_, copy)) {
            return failed;
        }
        return putFolderInPlace(copy, target);
    }
    // Archives and table files are both copied as plain bytes, so the backup does not depend on
    // the archive library being able to rewrite the map.
    BytesOrFailure bytes = readWholeFile(path_);
    if (auto* failure = std::get_if<Failure>(&bytes)) {
        return std::move(*failure);
    }
    return replaceFile(target, std::get<std::string>(bytes));
}

}  // namespace mapstrings
