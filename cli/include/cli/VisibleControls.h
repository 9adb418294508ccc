// The characters a terminal would take as commands rather than text, and the visible form the
// preview draws them in, so that a text shown never drives the terminal: the C0 controls but TAB
// (line breaks are never text), DEL, the C1 controls U+0080 to U+009F and the bidirectional
// formatting characters, each drawn as "<U+XXXX>", dimmed when escapes are written.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Whether `unit`, a UTF-16 code unit (all such characters are in the BMP), is drawn in its
// visible form.
constexpr bool drawnAsControl(char16_t unit) {
    if (unit < 0x20) {
        return unit != u'\t';
    }
    // Printable ASCII, most of any text, is settled by the first two comparisons.
    return unit >= 0x7F &&
           (unit <= 0x9F || unit == 0x061C || unit == 0x200E || unit == 0x200F ||
            (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069));
}

// Appends the UTF-8 form of `text` with every such character in its visible form, between the
// escapes that dim it and take the dimming back when `escapes`; the colour in force stays.
void appendVisible(std::u16string_view text, bool escapes, std::string& out);

}  // namespace cli
