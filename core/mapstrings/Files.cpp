// Reading and replacing whole files with UTF-8 paths on every system.
#include "mapstrings/Files.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace mapstrings {

namespace fs = std::filesystem;

// Moves bytes between files and memory and swaps finished files into place, with UTF-8 strings and
// file system paths converted at the edges. pathOf goes through u8string so that the bytes are
// taken as UTF-8 and not in the system's narrow encoding. replaceFile ties the rest together: it
// picks a name with temporaryBeside, writes there, checks the result with readWholeFile and hands
// it to renameOver, so the old file keeps its content until the new one is complete.
fs::path pathOf(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string systemMessage(const std::string& what, const fs::path& path,
                          const std::error_code& error) {
    return what + " " + utf8Of(path) + ": " + error.message();
}

BytesOrFailure readWholeFile(const fs::path& path) {
    std::error_code error;
    // Tested first because some systems let a stream open a folder and fail only when it is read.
    if (fs::is_directory(path, error)) {
        return Failure{FailureKind::Unreadable, "cannot read " + utf8Of(path) + ": it is a folder"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A stream does not say why it failed to open, so the reason is inferred: an existing file
        // counts as one without permission.
        const std::error_code why =
            fs::exists(path, error) ? std::make_error_code(std::errc::permission_denied)
                                    : std::make_error_code(std::errc::no_such_file_or_directory);
        return Failure{FailureKind::Unreadable, systemMessage("cannot read", path, why)};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the fail bit on `bytes`, not the bad bit on `in`, so it is returned as an
    // empty string.
    if (in.bad()) {
        return Failure{
            FailureKind::Unreadable,
            systemMessage("cannot read", path, std::make_error_code(std::errc::io_error))};
    }
    // Calling str() on an rvalue moves the buffer out rather than copying the whole file.
    return std::move(bytes).str();
}

// Only chooses a name and creates nothing. The generator is seeded once and shared by later calls.
fs::path temporaryBeside(const fs::path& target) {
    static std::mt19937_64 draws{std::random_device{}()};
    const fs::path folder = target.parent_path();
    while (true) {
        std::ostringstream name;
        name << "." << utf8Of(target.filename()) << ".tintwright-" << std::hex << draws() << ".tmp";
        fs::path candidate = folder / pathOf(name.str());
        std::error_code error;
        // A name is taken only when the check itself worked and found nothing there.
        if (!fs::exists(candidate, error) && !error) {
            return candidate;
        }
    }
}

// `from` should be closed and lie on the same file system as `to`. When the rename fails `from`
// remains, and its removal is left to the caller.
std::optional<Failure> renameOver(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
    // MoveFileEx replaces the target in one step or leaves it; a program that holds the map open
    // without sharing it makes the move fail, and the map stays.
    if (!MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Saved at once, before building the message can disturb the last error.
        const DWORD code = GetLastError();
        std::string reason = std::system_category().message(static_cast<int>(code));
        if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION ||
            code == ERROR_ACCESS_DENIED) {
            reason += " (another program may have it open)";
        }
        return Failure{FailureKind::Unwritable, "cannot replace " + utf8Of(to) + ": " + reason};
    }
#else
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return Failure{FailureKind::Unwritable, systemMessage("cannot replace", to, error)};
    }
#endif
    return std::nullopt;
}

std::optional<Failure> replaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path copy = temporaryBeside(path);
    std::error_code ignored;
    {
        std::ofstream out(copy, std::ios::binary | std::ios::trunc);
        if (!out) {
            return Failure{FailureKind::Unwritable,
                           systemMessage("cannot write beside", path,
                                         std::make_error_code(std::errc::permission_denied))};
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk may show only now; hence the test follows the
        // close.
        out.close();
        if (!out) {
            fs::remove(copy, ignored);
            return Failure{FailureKind::Unwritable,
                           systemMessage("cannot write beside", path,
                                         std::make_error_code(std::errc::io_error))};
        }
    }
    const BytesOrFailure written = readWholeFile(copy);
    // An unreadable copy and one with other bytes are treated alike: the original is not touched.
    if (!std::holds_alternative<std::string>(written) || std::get<std::string>(written) != bytes) {
        fs::remove(copy, ignored);
        return Failure{FailureKind::Unwritable,
                       "the copy written beside " + utf8Of(path) + " did not read back as written"};
    }
    if (auto failed = renameOver(copy, path)) {
        fs::remove(copy, ignored);
        return failed;
    }
    return std::nullopt;
}

}  // namespace mapstrings
