#include "cli/VisibleControls.h"

#include <algorithm>
#include <cstdio>

#include "cli/Utf8.h"

namespace cli {

void appendVisible(std::u16string_view text, bool escapes, std::string& out) {
    while (!text.empty()) {
        const auto control = std::find_if(text.begin(), text.end(), drawnAsControl);
        const auto plain = static_cast<std::size_t>(control - text.begin());
        appendUtf8(text.substr(0, plain), out);
        if (control == text.end()) {
            return;
        }
        char shown[24];
        std::snprintf(shown, sizeof shown, escapes ? "\x1b[2m<U+%04X>\x1b[22m" : "<U+%04X>",
                      static_cast<unsigned>(*control));
        out.append(shown);
        text.remove_prefix(plain + 1);
    }
}

}  // namespace cli
