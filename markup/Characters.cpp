#include "markup/Characters.h"

namespace markup {

std::int64_t characterCount(std::u16string_view text) {
    // Every unit is a character but the low half of a pair: the pairs are counted where they
    // stand, since a unit is never both the low half of one pair and the high half of the next.
    // In blocks of a fixed count without a branch, which the compiler does many units at a time:
    // the window counts its input on every build.
    constexpr std::size_t kBlock = 32;
    const auto pairAt = [&](std::size_t at) {
        return static_cast<unsigned>(isHighSurrogate(text[at - 1])) &
               static_cast<unsigned>(isLowSurrogate(text[at]));
    };
    std::size_t pairs = 0;
    std::size_t at = 1;
    for (; at + kBlock <= text.size(); at += kBlock) {
        unsigned inBlock = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            inBlock += pairAt(at + k);
        }
        pairs += inBlock;
    }
    for (; at < text.size(); ++at) {
        pairs += pairAt(at);
    }
    return static_cast<std::int64_t>(text.size() - pairs);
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
