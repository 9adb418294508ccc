// Reading and writing map archives with StormLib, and checking a written archive file by file.
#include "mapstrings/Archive.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#endif
#include <StormLib.h>

#include <algorithm>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "mapstrings/Files.h"

namespace mapstrings {

namespace fs = std::filesystem;

namespace {

// Turns an MPQ archive into an in-memory list of files and writes changed files back into it.
// readArchive collects the files with their flags and locales, the bytes in front of the archive,
// and a reason when it must not be written. writeArchive takes such a collection as the expected
// state, compares it with the source as it is now, edits a temporary copy, reads that copy back
// and only then renames it over the target. createArchive builds a new archive with the same
// single-file writer but without reading it back. StormLib's last error and current locale are
// state shared between calls, so the order of calls around them matters.
constexpr std::string_view kListfile = "(listfile)";
constexpr std::string_view kAttributes = "(attributes)";
constexpr std::string_view kSignature = "(signature)";

// The flags a file is written with again: how it is stored, not where.
constexpr std::uint32_t kStorageFlags = MPQ_FILE_IMPLODE | MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED |
                                        MPQ_FILE_FIX_KEY | MPQ_FILE_SINGLE_UNIT |
                                        MPQ_FILE_SECTOR_CRC;

// Call it straight after the step that failed, since a later library or system call may replace
// the stored code. The named cases come first because StormLib gives these codes an archive
// meaning that the system's own text would not convey; other codes fall through to the system's
// message.
std::string lastError() {
    const auto code = static_cast<int>(GetLastError());
    switch (code) {
        case ERROR_BAD_FORMAT:
            return "not an MPQ archive";
        case ERROR_FILE_CORRUPT:
            return "the archive is damaged or cut short";
        case ERROR_HANDLE_EOF:
            return "the archive ends too early";
        case ERROR_NO_MORE_FILES:
            return "no more files";
        case ERROR_CAN_NOT_COMPLETE:
            return "the archive library could not complete the step";
        default:
#ifdef _WIN32
            return std::system_category().message(code);
#else
            return std::generic_category().message(code);
#endif
    }
}

// An open archive, closed when it goes; close() reports whether the last write went through.
class ArchiveHandle {
public:
    // The two deleted members keep one owner per handle: a copied object would close the same
    // archive twice.
    ArchiveHandle() = default;
    ArchiveHandle(const ArchiveHandle&) = delete;
    ArchiveHandle& operator=(const ArchiveHandle&) = delete;
    ~ArchiveHandle() { close(); }

    // StormLib fills the handle through this pointer. It must be used on an object that holds no
    // archive yet, because the old handle would be overwritten without being closed.
    HANDLE* out() { return &handle_; }
    HANDLE get() const { return handle_; }
    // Closing an archive can still write its tables, so code that has changed one should call this
    // itself and test the result; the destructor drops it. With no archive open it returns true.
    bool close() {
        if (handle_ == nullptr) {
            return true;
        }
        const bool closed = SFileCloseArchive(handle_);
        // Cleared whether or not the close succeeded, so that the destructor does not close the
        // handle a second time.
        handle_ = nullptr;
        return closed;
    }

private:
    HANDLE handle_ = nullptr;
};

// These are MPQ_FLAG bits about the whole archive, a different set from the MPQ_FILE bits that
// each ArchivedFile carries.
std::uint32_t archiveFlags(HANDLE archive) {
    DWORD flags = 0;
    SFileGetFileInfo(archive, SFileMpqFlags, &flags, sizeof(flags), nullptr);
    return flags;
}

// An empty string means that neither bit forbids writing. Damage is tested first, so an archive
// with both bits set gets the more telling reason.
std::string readOnlyReason(std::uint32_t flags) {
    if ((flags & MPQ_FLAG_MALFORMED) != 0) {
        return "the archive's tables are damaged or were made unreadable on purpose (a protected "
               "map), so it is opened read-only";
    }
    if ((flags & MPQ_FLAG_READ_ONLY) != 0) {
        return "the archive can only be opened read-only";
    }
    return {};
}

// Returns nullopt when the file cannot be opened, has no usable size or gives fewer bytes than its
// size promises; an empty file is a success with an empty string. Several files may share a name
// and differ in locale, so both are needed to reach the right one.
std::optional<std::string> readArchivedFile(HANDLE archive, const std::string& name,
                                            std::uint32_t locale) {
    // The locale is a setting of the library, not an argument of the open call. It goes back to 0
    // right after the open, on success and failure alike, so later lookups are not steered by this
    // one.
    SFileSetLocale(static_cast<LCID>(locale));
    HANDLE file = nullptr;
    const bool opened = SFileOpenFileEx(archive, name.c_str(), SFILE_OPEN_FROM_MPQ, &file);
    SFileSetLocale(0);
    if (!opened) {
        return std::nullopt;
    }
    DWORD high = 0;
    const DWORD size = SFileGetFileSize(file, &high);
    std::optional<std::string> data;
    // A nonzero high half means a file of 4 GiB or more, which the 32-bit read below could not
    // take in one go.
    if (size != SFILE_INVALID_SIZE && high == 0) {
        std::string bytes(size, '\0');
        DWORD read = 0;
        // An empty file skips the read, so its result does not depend on how the library answers a
        // request for zero bytes.
        if (size == 0 ||
            (SFileReadFile(file, bytes.data(), size, &read, nullptr) && read == size)) {
            data = std::move(bytes);
        }
    }
    SFileCloseFile(file);
    return data;
}

// StormLib names a file the listfile does not name by its place in the block table; such a name
// changes when the archive is compacted, so the file could not be checked after a save.
bool isMadeUpName(const std::string& name) {
    // The pattern is "File", eight digits and a dot: "File00000012.wts" has its dot at index 12
    // and matches, while "File0000012.wts" has it at index 11 and does not. The length test comes
    // first so that name[12] exists.
    if (name.size() < 13 || name.compare(0, 4, "File") != 0 || name[12] != '.') {
        return false;
    }
    return std::all_of(name.begin() + 4, name.begin() + 12,
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Returns the bytes that stand before the archive, which differences() later compares to prove
// that a save kept them. An empty string means the archive starts at offset 0; nullopt means the
// offset or the file could not be read.
std::optional<std::string> prefixOf(HANDLE archive, const fs::path& path) {
    ULONGLONG header = 0;
    ULONGLONG userData = 0;
    if (!SFileGetFileInfo(archive, SFileMpqHeaderOffset, &header, sizeof(header), nullptr)) {
        return std::nullopt;
    }
    if (SFileGetFileInfo(archive, SFileMpqUserDataOffset, &userData, sizeof(userData), nullptr) &&
        userData != 0) {
        // A user data block can stand before the header and belongs to the archive, so the prefix
        // ends at whichever comes first. With the header at 1024 and user data at 512, the prefix
        // is the first 512 bytes.
        header = std::min(header, userData);
    }
    const BytesOrFailure whole = readWholeFile(path);
    if (!std::holds_alternative<std::string>(whole)) {
        return std::nullopt;
    }
    const std::string& bytes = std::get<std::string>(whole);
    // Without this test substr would quietly return a shorter prefix when the offset lies beyond
    // the end.
    if (header > bytes.size()) {
        return std::nullopt;
    }
    return bytes.substr(0, static_cast<std::size_t>(header));
}

// Works on a handle the caller opened and still owns; the path serves the messages and the reading
// of the prefix. One unreadable file fails the whole read, so a result that comes back does not
// silently leave such a file out.
ContentsOrFailure readOpenArchive(HANDLE archive, const fs::path& path) {
    const std::string name = utf8Of(path);
    ArchiveContents contents;
    const std::uint32_t flags = archiveFlags(archive);
    // Tables that reach past the end hide files: what is listed would not be the whole map.
    if ((flags & (MPQ_FLAG_HASH_TABLE_CUT | MPQ_FLAG_BLOCK_TABLE_CUT)) != 0) {
        return Failure{FailureKind::Unreadable, "cannot read " + name +
                                                    ": the archive is cut short (its tables "
                                                    "reach past its end)"};
    }
    // The callers open the archive with STREAM_FLAG_READ_ONLY, so the read-only bit would only
    // reflect that choice. It is masked out here, and writeArchive tests it on a copy opened for
    // writing.
    contents.readOnly = readOnlyReason(flags & ~MPQ_FLAG_READ_ONLY);
    const auto prefix = prefixOf(archive, path);
    if (!prefix) {
        return Failure{FailureKind::Unreadable, "cannot read the start of " + name};
    }
    contents.prefix = *prefix;

    SFILE_FIND_DATA found{};
    HANDLE search = SFileFindFirstFile(archive, "*", &found, nullptr);
    if (search == nullptr) {
        return contents;
    }
    std::vector<std::string> madeUp;
    do {
        const std::string fileName = found.cFileName;
        if (fileName == kListfile) {
            contents.hasListfile = true;
            // In a do-while loop, continue jumps to the condition, so the next file is still
            // fetched.
            continue;
        }
        if (fileName == kAttributes) {
            contents.hasAttributes = true;
            continue;
        }
        // The signature is left out without a trace in the contents, so differences() does not
        // notice when it comes or goes.
        if (fileName == kSignature) {
            continue;
        }
        if (isMadeUpName(fileName)) {
            // The name is only noted here. The file is still read and listed below, so the map can
            // be viewed even though it will not be saved.
            madeUp.push_back(fileName);
        }
        ArchivedFile file;
        file.name = fileName;
        file.flags = found.dwFileFlags;
        file.locale = found.lcLocale;
        auto data = readArchivedFile(archive, file.name, file.locale);
        if (!data) {
            // The message is taken before the search is closed, since closing may change the last
            // error.
            const std::string why = lastError();
            SFileFindClose(search);
            return Failure{FailureKind::Unreadable,
                           "cannot read " + fileName + " in " + name + ": " + why};
        }
        file.data = std::move(*data);
        contents.files.push_back(std::move(file));
    } while (SFileFindNextFile(search, &found));
    SFileFindClose(search);
    // A reason already found in the archive's flags is kept, being the more serious one.
    if (contents.readOnly.empty() && !madeUp.empty()) {
        contents.readOnly = "the archive holds files its (listfile) does not name (" + madeUp[0] +
                            " and others), which could not be checked after a save";
    }
    return contents;
}

// What went wrong between `written` and `expected`; empty when they agree in every file.
std::string differences(const ArchiveContents& written, const ArchiveContents& expected) {
    if (written.prefix != expected.prefix) {
        return "the bytes before the archive changed";
    }
    if (written.hasListfile != expected.hasListfile) {
        return "the (listfile) was lost or added";
    }
    if (written.hasAttributes != expected.hasAttributes) {
        return "the (attributes) file was lost or added";
    }
    std::map<std::pair<std::string, std::uint32_t>, const ArchivedFile*> wanted;
    for (const ArchivedFile& file : expected.files) {
        // Keyed by name and locale together, so two language versions of one file count as two.
        // The pointers refer into `expected`, which outlives the map.
        wanted[{file.name, file.locale}] = &file;
    }
    // With equal counts and distinct keys, the loop below needs to look one way only: a lost file
    // shows up either in the count or as a different file that appeared in its place.
    if (written.files.size() != wanted.size()) {
        return "the archive holds " + std::to_string(written.files.size()) + " files instead of " +
               std::to_string(wanted.size());
    }
    for (const ArchivedFile& file : written.files) {
        const auto match = wanted.find({file.name, file.locale});
        if (match == wanted.end()) {
            return file.name + " appeared";
        }
        // Only the storage bits and the exists bit are compared; a difference in other bits is not
        // reported as a change.
        if ((match->second->flags & (kStorageFlags | MPQ_FILE_EXISTS)) !=
            (file.flags & (kStorageFlags | MPQ_FILE_EXISTS))) {
            return "the flags of " + file.name + " changed";
        }
        if (match->second->data != file.data) {
            return "the data of " + file.name + " changed";
        }
    }
    return {};
}

// Checks the archive's own files: the listfile names every file, and every checksum that the
// (attributes) file or the sectors hold matches the data.
std::string internalProblems(HANDLE archive, const ArchiveContents& expected) {
    // An archive that had no listfile is not blamed for lacking one, and the checksum test still
    // runs.
    if (expected.hasListfile) {
        const auto listfile = readArchivedFile(archive, std::string(kListfile), 0);
        if (!listfile) {
            return "the (listfile) cannot be read";
        }
        std::set<std::string> listed;
        std::size_t at = 0;
        while (at < listfile->size()) {
            // Carriage return, line feed and semicolon each end a name. For "a.txt\r\nb.txt" the
            // loop adds "a.txt" (stop 5), an empty name between the two line-end characters (stop
            // 6) and "b.txt" (stop 12, the size). The empty name does no harm, because the set is
            // only asked for names of expected files.
            std::size_t stop = listfile->find_first_of("\r\n;", at);
            if (stop == std::string::npos) {
                stop = listfile->size();
            }
            listed.insert(listfile->substr(at, stop - at));
            at = stop + 1;
        }
        for (const ArchivedFile& file : expected.files) {
            if (!listed.contains(file.name)) {
                return "the (listfile) does not name " + file.name;
            }
        }
    }
    for (const ArchivedFile& file : expected.files) {
        SFileSetLocale(static_cast<LCID>(file.locale));
        // The result also carries bits that say which checksums exist. Only the error bits are
        // tested, so a file stored without checksums passes.
        const DWORD result = SFileVerifyFile(archive, file.name.c_str(), SFILE_VERIFY_ALL);
        SFileSetLocale(0);
        if ((result & VERIFY_FILE_ERROR_MASK) != 0) {
            return "the checksums of " + file.name + " do not match its data";
        }
    }
    return {};
}

// Replaces the file of the same name and locale or adds a new one. Of the stored flags only those
// in kStorageFlags are passed on, because bits such as MPQ_FILE_EXISTS are the library's to set.
// The new file gets a file time of 0.
bool writeOneFile(HANDLE archive, const ArchivedFile& file) {
    const auto size = static_cast<DWORD>(file.data.size());
    HANDLE handle = nullptr;
    if (!SFileCreateFile(archive, file.name.c_str(), 0, size, static_cast<LCID>(file.locale),
                         (file.flags & kStorageFlags) | MPQ_FILE_REPLACEEXISTING, &handle)) {
        return false;
    }
    const bool written =
        size == 0 || SFileWriteFile(handle, file.data.data(), size, MPQ_COMPRESSION_ZLIB);
    // Runs even when the write failed, because finishing is what releases the file handle. Both
    // results count, since an error may first show here.
    const bool finished = SFileFinishFile(handle);
    return written && finished;
}

std::optional<Failure> copyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) {
        return Failure{FailureKind::Unwritable, systemMessage("cannot copy the map to", to, error)};
    }
    return std::nullopt;
}

}  // namespace

ContentsOrFailure readArchive(const fs::path& path) {
    const std::string name = utf8Of(path);
    std::error_code error;
    // False for a folder as well as for a missing path, so the existence test below picks the
    // fitting message.
    if (!fs::is_regular_file(path, error)) {
        return Failure{FailureKind::Unreadable, fs::exists(path, error)
                                                    ? "cannot read " + name + ": not a file"
                                                    : "cannot read " + name + ": no such file"};
    }
    ArchiveHandle archive;
    if (!SFileOpenArchive(path.c_str(), 0, STREAM_FLAG_READ_ONLY, archive.out())) {
        // A file without an archive is a different kind of failure from one that cannot be opened,
        // so the caller can tell "not a map" from "unreadable".
        const int code = static_cast<int>(GetLastError());
        if (code == ERROR_BAD_FORMAT) {
            return Failure{FailureKind::NotAMap, name + " is not a map: no MPQ archive in it"};
        }
        return Failure{FailureKind::Unreadable, "cannot open " + name + ": " + lastError()};
    }
    // The contents hold their own copies of the data, so they stay valid when the handle closes on
    // return.
    return readOpenArchive(archive.get(), path);
}

// `expected` must be what was last read from or saved to `source`, and each replacement must name
// a file in it by exact name and locale. `target` may be `source` itself. Only the data of a
// replacement is used; the storage flags come from `expected`, whatever the replacement carries.
std::optional<Failure> writeArchive(const fs::path& source, const fs::path& target,
                                    const ArchiveContents& expected,
                                    const std::vector<ArchivedFile>& replacements) {
    if (!expected.readOnly.empty()) {
        return Failure{FailureKind::Unwritable,
                       "cannot write " + utf8Of(source) + ": " + expected.readOnly};
    }
    // Two states are needed from here on: `expected` is compared with the source before the edit,
    // `wanted` with the copy after it.
    ArchiveContents wanted = expected;
    for (const ArchivedFile& replacement : replacements) {
        const auto match =
            std::find_if(wanted.files.begin(), wanted.files.end(), [&](const ArchivedFile& file) {
                return file.name == replacement.name && file.locale == replacement.locale;
            });
        if (match == wanted.files.end()) {
            return Failure{FailureKind::Unwritable, "the archive holds no " + replacement.name};
        }
        match->data = replacement.data;
    }

    // Another program (the editor) may have saved the map since it was read: its work is not
    // written over.
    const ContentsOrFailure current = readArchive(source);
    if (const auto* failure = std::get_if<Failure>(&current)) {
        // The kind is turned into Unwritable, because to the caller this is a save that failed.
        return Failure{FailureKind::Unwritable, failure->message};
    }
    if (const std::string changed = differences(std::get<ArchiveContents>(current), expected);
        !changed.empty()) {
        return Failure{FailureKind::Unwritable,
                       utf8Of(source) + " was changed by another program since it was opened (" +
                           changed + "); it is left as it is (open it again to see the changes)"};
    }

    // The copy lies in the target's folder, so the final rename stays within one file system.
    const fs::path copy = temporaryBeside(target);
    std::error_code ignored;
    // The message is complete before the lambda body starts, so lastError() in an argument is read
    // before the removal can change the code.
    const auto fail = [&](std::string message) {
        fs::remove(copy, ignored);
        return Failure{FailureKind::Unwritable, std::move(message)};
    };
    if (auto failed = copyFile(source, copy)) {
        fs::remove(copy, ignored);
        return failed;
    }
    {
        // The inner block bounds the life of the handle: the copy has to be closed before it is
        // opened again for checking.
        ArchiveHandle archive;
        if (!SFileOpenArchive(copy.c_str(), 0, 0, archive.out())) {
            return fail("cannot open the copy of " + utf8Of(source) + ": " + lastError());
        }
        // Here the full flags count, the read-only bit included, because this handle was opened
        // for writing.
        if (const std::string reason = readOnlyReason(archiveFlags(archive.get()));
            !reason.empty()) {
            return fail("cannot write " + utf8Of(source) + ": " + reason);
        }
        for (const ArchivedFile& replacement : replacements) {
            // The search finds its file, since the loop that built `wanted` returned for any
            // replacement without a match.
            const auto match = std::find_if(
                wanted.files.begin(), wanted.files.end(), [&](const ArchivedFile& file) {
                    return file.name == replacement.name && file.locale == replacement.locale;
                });
            if (!writeOneFile(archive.get(), *match)) {
                return fail("cannot write " + replacement.name + " into the copy of " +
                            utf8Of(source) + ": " + lastError());
            }
        }
        // A replaced file leaves its old data behind as a gap: compacting drops it, so saving
        // again and again does not grow the map.
        if (!SFileCompactArchive(archive.get(), nullptr, false)) {
            return fail("cannot compact the copy of " + utf8Of(source) + ": " + lastError());
        }
        // Closed by hand rather than by the destructor, so that a failure while the tables are
        // written ends the save before anything is renamed.
        if (!archive.close()) {
            return fail("cannot finish the copy of " + utf8Of(source) + ": " + lastError());
        }
    }
    {
        // A fresh handle makes the check read what reached the file, not what the writing handle
        // still had in memory. This block too must end before the rename, because Windows may
        // refuse to move a file that is open.
        ArchiveHandle archive;
        if (!SFileOpenArchive(copy.c_str(), 0, STREAM_FLAG_READ_ONLY, archive.out())) {
            return fail("the copy of " + utf8Of(source) + " does not open again: " + lastError());
        }
        const ContentsOrFailure written = readOpenArchive(archive.get(), copy);
        if (const auto* failure = std::get_if<Failure>(&written)) {
            return fail("the copy of " + utf8Of(source) +
                        " does not read back: " + failure->message);
        }
        std::string problem = differences(std::get<ArchiveContents>(written), wanted);
        // The archive's own listfile and checksums are examined only once the contents agree, so
        // the first problem found is the one reported.
        if (problem.empty()) {
            problem = internalProblems(archive.get(), wanted);
        }
        if (!problem.empty()) {
            return fail("the copy of " + utf8Of(source) + " did not hold what was written (" +
                        problem + "); the map is unchanged");
        }
    }
    if (auto failed = renameOver(copy, target)) {
        fs::remove(copy, ignored);
        return failed;
    }
    return std::nullopt;
}

// With `attributes` false the archive gets no (attributes) file: its flags and the kinds of
// checksum are then both zero. `maxFiles` is taken as given unless it is 0, which asks for a size
// worked out from the file count.
std::optional<Failure> createArchive(const fs::path& path, const std::vector<ArchivedFile>& files,
                                     bool attributes, std::uint32_t maxFiles) {
    SFILE_CREATE_MPQ create{};
    create.cbSize = sizeof(create);
    create.dwMpqVersion = MPQ_FORMAT_VERSION_1;
    create.dwFileFlags1 = MPQ_FILE_DEFAULT_INTERNAL;
    create.dwFileFlags2 = attributes ? MPQ_FILE_DEFAULT_INTERNAL : 0;
    create.dwAttrFlags = attributes ? (MPQ_ATTRIBUTE_CRC32 | MPQ_ATTRIBUTE_FILETIME) : 0;
    create.dwSectorSize = 0x1000;
    create.dwRawChunkSize = 0;
    // The listfile and the attributes take entries of their own.
    create.dwMaxFileCount =
        maxFiles != 0 ? maxFiles
                      : std::max<std::uint32_t>(64, static_cast<std::uint32_t>(files.size() * 2));
    ArchiveHandle archive;
    if (!SFileCreateArchive2(path.c_str(), &create, archive.out())) {
        return Failure{FailureKind::Unwritable,
                       "cannot create " + utf8Of(path) + ": " + lastError()};
    }
    for (const ArchivedFile& file : files) {
        if (!writeOneFile(archive.get(), file)) {
            return Failure{FailureKind::Unwritable,
                           "cannot add " + file.name + " to " + utf8Of(path) + ": " + lastError()};
        }
    }
    if (!archive.close()) {
        return Failure{FailureKind::Unwritable,
                       "cannot finish " + utf8Of(path) + ": " + lastError()};
    }
    return std::nullopt;
}

}  // namespace mapstrings
