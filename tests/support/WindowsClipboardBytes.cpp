// A small Windows program for the end-to-end tests: reads or writes the Windows clipboard's
// CF_UNICODETEXT as UTF-8 bytes on standard output or input, so that a test under Wine sees the
// text exactly as a Windows program does, without Wine's conversion for X clients.
//   clipboard_bytes read    writes the clipboard's text, up to its terminating NUL
//   clipboard_bytes write   puts the text read from standard input on the clipboard
// Ends with 0, or with 1 and a message when the clipboard could not be read or written.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int failed(const char* what) {
    std::fprintf(stderr, "clipboard_bytes: %s (error %lu)\n", what, GetLastError());
    return 1;
}

// The clipboard can be written only by a window that opened it; a program of the desktop may hold
// it open for a moment.
bool openClipboard(HWND window) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(window) != 0) {
            return true;
        }
        Sleep(20);
    }
    return false;
}

bool writeAll(HANDLE output, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (WriteFile(output, bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                      &written, nullptr) == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

int readClipboard() {
    if (!openClipboard(nullptr)) {
        return failed("cannot open the clipboard");
    }
    std::wstring text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(memory))) {
            const std::size_t room = GlobalSize(memory) / sizeof(wchar_t);
            text.assign(characters, wcsnlen(characters, room));
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    std::string bytes;
    if (!text.empty()) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
        bytes.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                            size, nullptr, nullptr);
    }
    if (!writeAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes)) {
        return failed("cannot write the text");
    }
    return 0;
}

int writeClipboard() {
    std::string bytes;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char piece[4096];
    DWORD read = 0;
    while (ReadFile(input, piece, sizeof piece, &read, nullptr) != 0 && read > 0) {
        bytes.append(piece, read);
    }
    std::wstring text;
    if (!bytes.empty()) {
        const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(),
                                             static_cast<int>(bytes.size()), nullptr, 0);
        text.resize(static_cast<std::size_t>(size));
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                            size);
    }
    const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        return failed("cannot make a window to own the clipboard");
    }
    if (!openClipboard(window)) {
        return failed("cannot open the clipboard");
    }
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* characters = memory == nullptr ? nullptr : static_cast<wchar_t*>(GlobalLock(memory));
    if (characters == nullptr) {
        CloseClipboard();
        return failed("cannot allocate the text");
    }
    std::memcpy(characters, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    const bool put = EmptyClipboard() != 0 && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!put) {
        GlobalFree(memory);
        return failed("cannot put the text on the clipboard");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "read") == 0) {
        return readClipboard();
    }
    if (argc == 2 && std::strcmp(argv[1], "write") == 0) {
        return writeClipboard();
    }
    std::fprintf(stderr, "usage: clipboard_bytes read|write\n");
    return 2;
}
