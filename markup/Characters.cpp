#include "markup/Characters.h"

namespace markup {

std::int64_t characterCount(std::u16string_view text) {
    std::int64_t count = 0;
    for (std::size_t position = 0; position < text.size();
         position += characterUnits(text, position)) {
        ++count;
    }
    return count;
}

std::size_t utf8Bytes(std::u16string_view text) {
    // Each unit below U+0080 is 1 byte, below U+0800 2, any other 3; a pair is 3 + 3 that must
    // count 4, so every high surrogate followed by a low one takes 2 back.
    std::size_t bytes = 0;
    std::size_t pairs = 0;
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size; ++at) {
        const char16_t unit = text[at];
        bytes += 1 + (unit >= 0x80) + (unit >= 0x800);
        pairs += isHighSurrogate(unit) && at + 1 < size && isLowSurrogate(text[at + 1]);
    }
    return bytes - 2 * pairs;
}

}  // namespace markup
