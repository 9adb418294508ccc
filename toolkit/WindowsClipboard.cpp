#include "toolkit/WindowsClipboard.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace tk {
namespace {

// The clipboard belongs to the window that opened it when it was emptied, and a clipboard
// opened without a window cannot be written: a message-only window of the toolkit's own owns
// what it puts there, whichever of the program's windows is open.
HWND clipboardWindow() {
    static const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                               nullptr, GetModuleHandleW(nullptr), nullptr);
    return window;
}

// Another program may hold the clipboard open for a moment: a few tries, briefly apart.
class OpenClipboardScope {
public:
    OpenClipboardScope() {
        for (int attempt = 0; attempt < 20 && !open_; ++attempt) {
            open_ = OpenClipboard(clipboardWindow()) != 0;
            if (!open_) {
                Sleep(10);
            }
        }
    }
    ~OpenClipboardScope() {
        if (open_) {
            CloseClipboard();
        }
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

bool emptyWindowsClipboard() {
    const OpenClipboardScope clipboard;
    return clipboard.isOpen() && EmptyClipboard() != 0;
}

bool putWindowsClipboardText(const QString& text) {
    const OpenClipboardScope clipboard;
    if (!clipboard.isOpen() || EmptyClipboard() == 0) {
        return false;
    }
    const auto units = static_cast<std::size_t>(text.size());
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (units + 1) * sizeof(wchar_t));
    if (memory == nullptr) {
        return false;
    }
    auto* characters = static_cast<wchar_t*>(GlobalLock(memory));
    if (characters == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(characters, text.utf16(), units * sizeof(wchar_t));
    characters[units] = L'\0';
    GlobalUnlock(memory);
    // Once set, the memory is the system's.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

std::optional<QString> windowsClipboardText() {
    const OpenClipboardScope clipboard;
    if (!clipboard.isOpen()) {
        return std::nullopt;
    }
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (memory == nullptr) {
        return QString();
    }
    const auto* characters = static_cast<const wchar_t*>(GlobalLock(memory));
    if (characters == nullptr) {
        return QString();
    }
    // The memory may be larger than the text, and a careless writer may leave out the NUL.
    const std::size_t room = GlobalSize(memory) / sizeof(wchar_t);
    const wchar_t* end = std::find(characters, characters + room, L'\0');
    QString text = QString::fromWCharArray(characters, static_cast<qsizetype>(end - characters));
    GlobalUnlock(memory);
    return text;
}

}  // namespace tk
