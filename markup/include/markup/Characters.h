// The characters of a UTF-16 text, as the gradient builders split it: a high surrogate followed
// by a low surrogate is one character, so a character outside the BMP keeps both halves together;
// every other code unit (lone surrogates, CR and LF included) is a character of its own. And what
// the game counts of a text: its length in UTF-8 bytes, colour codes included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace markup {

constexpr bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Code units of the character that starts at `position`; 0 at or past the end of the text.
constexpr std::size_t characterUnits(std::u16string_view text, std::size_t position) {
    if (position >= text.size()) {
        return 0;
    }
    if (isHighSurrogate(text[position]) && position + 1 < text.size() &&
        isLowSurrogate(text[position + 1])) {
        return 2;
    }
    return 1;
}

std::int64_t characterCount(std::u16string_view text);

// A surrogate pair is one character of 4 bytes; a lone surrogate becomes U+FFFD, 3 bytes.
std::size_t utf8Bytes(std::u16string_view text);

}  // namespace markup
