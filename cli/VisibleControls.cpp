/*
 * Appends UTF-16 text as UTF-8, with each unit that drawnAsControl picks replaced by its code in
 * angle brackets.
 */
#include "cli/VisibleControls.h"

#include <cstdio>

#include "cli/Utf8.h"

namespace cli {

void appendVisible(std::u16string_view text, bool escapes, std::string& out) {
    while (!text.empty()) {
        std::size_t plain = 0;
        while (plain < text.size() && !drawnAsControl(text[plain])) {
            ++plain;
        }
        appendUtf8(text.substr(0, plain), out);
        if (plain == text.size()) {
            return;
        }
        // The longest form needs 18 bytes: escapes of 4 and 5, 8 for the code, and the null.
        char shown[24];
        std::snprintf(shown, sizeof shown, escapes ? "\x1b[2m<U+%04X>\x1b[22m" : "<U+%04X>",
                      static_cast<unsigned>(text[plain]));
        out.append(shown);
        text.remove_prefix(plain + 1);
    }
}

}  // namespace cli
