/*
 * Gives the rest of the program UTF-8 arguments, byte-exact standard streams and files opened by
 * UTF-8 path. On Windows this takes conversions to and from wide strings and a change of the
 * console's settings, which an exit handler undoes from a saved state. Elsewhere the arguments and
 * paths pass through as they are and the streams need no preparation.
 */
#include "cli/Platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

#include <cerrno>
#include <cstdlib>

namespace cli {

#ifdef _WIN32

namespace {

// The first call only measures. With a length of -1 the terminating zero is counted, so 1 means an
// empty text and 0 a failure, and both give an empty string.
std::string toUtf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();  // the terminating zero
    return bytes;
}

// Here the length is passed explicitly, so no terminating zero is counted and none has to be
// removed.
std::wstring toWide(const std::string& bytes) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                        size);
    return text;
}

// What the console was before the program changed it.
struct ConsoleState {
    // Stays null when the output is no console, which tells restoreConsole to leave it alone;
    // `input` works the same way.
    HANDLE output = nullptr;
    DWORD outputMode = 0;
    UINT outputCodePage = 0;
    HANDLE input = nullptr;
    UINT inputCodePage = 0;
};
// Global because an atexit handler takes no arguments.
ConsoleState previousConsole;

void restoreConsole() {
    if (previousConsole.output != nullptr) {
        SetConsoleMode(previousConsole.output, previousConsole.outputMode);
        SetConsoleOutputCP(previousConsole.outputCodePage);
    }
    if (previousConsole.input != nullptr) {
        SetConsoleCP(previousConsole.inputCodePage);
    }
}

}  // namespace

// Reads the wide command line, since argv on Windows is in the active code page and may have lost
// characters. argv serves only if the split fails.
std::vector<std::string> utf8Arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        arguments.push_back(toUtf8(wide[i]));
    }
    // The array and its strings are one allocation, so it is freed once, after the copies are
    // made.
    LocalFree(wide);
    return arguments;
}

void prepareStandardStreams() {
    // In text mode the runtime would turn LF into CR LF on output and CR LF into LF on input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // Succeeds only for a console, so a stream redirected to a file or pipe skips this block.
    if (GetConsoleMode(output, &mode)) {
        previousConsole.output = output;
        previousConsole.outputMode = mode;
        previousConsole.outputCodePage = GetConsoleOutputCP();
        SetConsoleMode(output, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
        SetConsoleOutputCP(CP_UTF8);
    }
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (GetConsoleMode(input, &mode)) {
        previousConsole.input = input;
        previousConsole.inputCodePage = GetConsoleCP();
        SetConsoleCP(CP_UTF8);
    }
    std::atexit(restoreConsole);
}

// Returns null with errno set on failure; an open file is the caller's to close.
std::FILE* openForReading(const std::string& path) {
    const std::wstring widePath = toWide(path);
    std::FILE* file = _wfopen(widePath.c_str(), L"rb");
    if (file == nullptr) {
        // Windows refuses to open a folder as "access denied"; it is named as elsewhere.
        const DWORD attributes = GetFileAttributesW(widePath.c_str());
        // The invalid value has every bit set and would pass the directory test, so it is ruled
        // out first.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            errno = EISDIR;
        }
    }
    return file;
}

#else

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    return {argv, argv + argc};
}

void prepareStandardStreams() {}

std::FILE* openForReading(const std::string& path) {
    return std::fopen(path.c_str(), "rb");
}

#endif

}  // namespace cli
