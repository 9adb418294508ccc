// The HTML font tags as markup reads them, for the reader and the preview's figures alike: the
// opening "<font color=" + quote + "#RRGGBB" + quote + ">" and the closing "</font>", their
// letters in either case.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "markup/Colour.h"

namespace markup::detail {

inline constexpr std::u16string_view kFontOpening = u"<font color=";
inline constexpr std::u16string_view kFontClosing = u"</font>";
// "<font color=" + quote + "#" + 6 digits + quote + ">".
inline constexpr std::size_t kFontOpeningUnits = kFontOpening.size() + 10;

// `text` holds `lowerCase` at `at`, letters in either case.
inline bool holdsAt(std::u16string_view text, std::size_t at, std::u16string_view lowerCase) {
    if (text.size() - at < lowerCase.size()) {
        return false;
    }
    for (std::size_t k = 0; k < lowerCase.size(); ++k) {
        char16_t unit = text[at + k];
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit + (u'a' - u'A'));
        }
        if (unit != lowerCase[k]) {
            return false;
        }
    }
    return true;
}

// The colour of the opening tag at `at`; nullopt where none starts there.
inline std::optional<Argb> fontOpeningAt(std::u16string_view text, std::size_t at) {
    if (!holdsAt(text, at, kFontOpening) || text.size() - at < kFontOpeningUnits) {
        return std::nullopt;
    }
    const char16_t* const tag = text.data() + at + kFontOpening.size();
    const char16_t quote = tag[0];
    if ((quote != u'\'' && quote != u'"') || tag[1] != u'#' || tag[8] != quote || tag[9] != u'>') {
        return std::nullopt;
    }
    return readHexColour(tag + 2, 6);
}

}  // namespace markup::detail
