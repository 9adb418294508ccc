/*
 * Resolves a colour name by folding it to lower case and comparing it with the rows of a constant
 * table until one is equal. Both sides must be in the same case for this, and only the caller's
 * name is folded, so the table has to hold lower-case names. Two spellings of one colour, such as
 * gray and grey or aqua and cyan, are separate rows with equal values. A name without a row gives
 * nullopt, which leaves the caller to decide what that means.
 */
#include "cli/CssColours.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace cli {

namespace {

struct NamedColour {
    // Views a string literal, which lives as long as the program, so the row owns nothing.
    std::string_view name;
    markup::Rgb rgb;
};

// Values as CSS defines them (CSS Color Module Level 4, the named colours).
constexpr std::array kNamedColours{
    NamedColour{"aqua", {0x00, 0xFF, 0xFF}},        NamedColour{"aquamarine", {0x7F, 0xFF, 0xD4}},
    NamedColour{"beige", {0xF5, 0xF5, 0xDC}},       NamedColour{"black", {0x00, 0x00, 0x00}},
    NamedColour{"blue", {0x00, 0x00, 0xFF}},        NamedColour{"brown", {0xA5, 0x2A, 0x2A}},
    NamedColour{"chartreuse", {0x7F, 0xFF, 0x00}},  NamedColour{"chocolate", {0xD2, 0x69, 0x1E}},
    NamedColour{"coral", {0xFF, 0x7F, 0x50}},       NamedColour{"crimson", {0xDC, 0x14, 0x3C}},
    NamedColour{"cyan", {0x00, 0xFF, 0xFF}},        NamedColour{"darkblue", {0x00, 0x00, 0x8B}},
    NamedColour{"darkgreen", {0x00, 0x64, 0x00}},   NamedColour{"darkorange", {0xFF, 0x8C, 0x00}},
    NamedColour{"darkred", {0x8B, 0x00, 0x00}},     NamedColour{"deeppink", {0xFF, 0x14, 0x93}},
    NamedColour{"deepskyblue", {0x00, 0xBF, 0xFF}}, NamedColour{"firebrick", {0xB2, 0x22, 0x22}},
    NamedColour{"forestgreen", {0x22, 0x8B, 0x22}}, NamedColour{"fuchsia", {0xFF, 0x00, 0xFF}},
    NamedColour{"gold", {0xFF, 0xD7, 0x00}},        NamedColour{"goldenrod", {0xDA, 0xA5, 0x20}},
    NamedColour{"gray", {0x80, 0x80, 0x80}},        NamedColour{"green", {0x00, 0x80, 0x00}},
    NamedColour{"grey", {0x80, 0x80, 0x80}},        NamedColour{"hotpink", {0xFF, 0x69, 0xB4}},
    NamedColour{"indigo", {0x4B, 0x00, 0x82}},      NamedColour{"ivory", {0xFF, 0xFF, 0xF0}},
    NamedColour{"khaki", {0xF0, 0xE6, 0x8C}},       NamedColour{"lavender", {0xE6, 0xE6, 0xFA}},
    NamedColour{"lightblue", {0xAD, 0xD8, 0xE6}},   NamedColour{"lime", {0x00, 0xFF, 0x00}},
    NamedColour{"limegreen", {0x32, 0xCD, 0x32}},   NamedColour{"magenta", {0xFF, 0x00, 0xFF}},
    NamedColour{"maroon", {0x80, 0x00, 0x00}},      NamedColour{"navy", {0x00, 0x00, 0x80}},
    NamedColour{"olive", {0x80, 0x80, 0x00}},       NamedColour{"orange", {0xFF, 0xA5, 0x00}},
    NamedColour{"orchid", {0xDA, 0x70, 0xD6}},      NamedColour{"peru", {0xCD, 0x85, 0x3F}},
    NamedColour{"pink", {0xFF, 0xC0, 0xCB}},        NamedColour{"plum", {0xDD, 0xA0, 0xDD}},
    NamedColour{"purple", {0x80, 0x00, 0x80}},      NamedColour{"red", {0xFF, 0x00, 0x00}},
    NamedColour{"royalblue", {0x41, 0x69, 0xE1}},   NamedColour{"salmon", {0xFA, 0x80, 0x72}},
    NamedColour{"sienna", {0xA0, 0x52, 0x2D}},      NamedColour{"silver", {0xC0, 0xC0, 0xC0}},
    NamedColour{"skyblue", {0x87, 0xCE, 0xEB}},     NamedColour{"slategray", {0x70, 0x80, 0x90}},
    NamedColour{"springgreen", {0x00, 0xFF, 0x7F}}, NamedColour{"steelblue", {0x46, 0x82, 0xB4}},
    NamedColour{"tan", {0xD2, 0xB4, 0x8C}},         NamedColour{"teal", {0x00, 0x80, 0x80}},
    NamedColour{"tomato", {0xFF, 0x63, 0x47}},      NamedColour{"turquoise", {0x40, 0xE0, 0xD0}},
    NamedColour{"violet", {0xEE, 0x82, 0xEE}},      NamedColour{"wheat", {0xF5, 0xDE, 0xB3}},
    NamedColour{"white", {0xFF, 0xFF, 0xFF}},       NamedColour{"yellow", {0xFF, 0xFF, 0x00}},
};

}  // namespace

// Matches the whole name and trims nothing: "Teal" folds to "teal" and gives 00 80 80, while "
// teal", "dark" and an empty name give nullopt.
std::optional<markup::Rgb> cssColour(std::string_view name) {
    // A view cannot be written through, so the folding works on a copy.
    std::string folded(name);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a byte above 0x7F would be where char is signed.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The scan does not rely on the alphabetical order of the rows; if a name stood twice, the
    // first row would win.
    for (const NamedColour& entry : kNamedColours) {
        if (entry.name == folded) {
            return entry.rgb;
        }
    }
    return std::nullopt;
}

}  // namespace cli
