// What the game counts of a text: its length in UTF-8 bytes, colour codes included. A surrogate
// pair is one character of 4 bytes; a lone surrogate becomes U+FFFD, 3 bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace markup {

std::size_t utf8Bytes(std::u16string_view text);

}  // namespace markup
