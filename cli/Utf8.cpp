#include "cli/Utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "markup/Characters.h"

namespace cli {

namespace {

constexpr bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence that `lead` starts and the smallest and largest allowed second
// byte, which rule out overlong forms, surrogates and values above U+10FFFF; 0 for a byte that
// cannot start a sequence.
struct LeadRule {
    std::size_t length;
    unsigned char secondMin, secondMax;
};

constexpr LeadRule leadRule(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (lead == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

constexpr std::ptrdiff_t kAsciiBlock = 16;

}  // namespace

std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at) {
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const unsigned char lead = data[at];
    if (lead < 0x80) {
        return 1;
    }
    const LeadRule rule = leadRule(lead);
    if (rule.length == 0 || size - at < rule.length || data[at + 1] < rule.secondMin ||
        data[at + 1] > rule.secondMax) {
        return 0;
    }
    for (std::size_t next = 2; next < rule.length; ++next) {
        if (!isContinuation(data[at + next])) {
            return 0;
        }
    }
    return rule.length;
}

std::optional<std::size_t> appendUtf16(std::string_view bytes, std::u16string& text) {
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    while (at < size) {
        const unsigned char lead = data[at];
        if (lead < 0x80) {
            text.push_back(lead);
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(bytes, at);
        if (length == 0) {
            return at;
        }
        char32_t value = lead & (0xFF >> (length + 1));
        for (std::size_t next = 1; next < length; ++next) {
            value = (value << 6) | (data[at + next] & 0x3F);
        }
        if (value < 0x10000) {
            text.push_back(static_cast<char16_t>(value));
        } else {
            value -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
        }
        at += length;
    }
    return std::nullopt;
}

namespace {

std::uint64_t load64(const unsigned char* from) {
    std::uint64_t word = 0;
    std::memcpy(&word, from, sizeof word);
    return word;
}

// The continuation bytes (10xxxxxx) of a word: the high bit of each byte whose next bit is
// clear, moved to the low bit and summed by a multiplication into the top byte (no population
// count instruction is assumed).
std::size_t continuations(std::uint64_t word) {
    const std::uint64_t ones = (word & ~(word << 1) & 0x8080808080808080U) >> 7;
    return static_cast<std::size_t>((ones * 0x0101010101010101U) >> 56);
}

}  // namespace

std::size_t utf8Leads(std::string_view bytes) {
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t found = 0;
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        found += continuations(load64(data + at));
    }
    if (at == size) {
        return size - found;
    }
    if (size >= 8) {
        // The last word overlaps the one before; the bytes counted there are shifted out.
        const std::uint64_t last = load64(data + size - 8);
        const std::size_t counted = 8 - (size - at);
        const std::uint64_t rest = std::endian::native == std::endian::little
                                       ? last >> (8 * counted)
                                       : last << (8 * counted);
        return size - found - continuations(rest);
    }
    for (; at < size; ++at) {
        found += isContinuation(data[at]) ? 1 : 0;
    }
    return size - found;
}

Utf8Count countUtf8(std::string_view bytes) {
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    Utf8Count count;
    std::size_t at = 0;
    // Names are mostly ASCII: a block of eight bytes without a high bit is eight characters. The
    // last block of a text of eight bytes or more ends at its end and may overlap the one before.
    const auto asciiBlock = [data](std::size_t from) {
        std::uint64_t block = 0;
        std::memcpy(&block, data + from, sizeof block);
        return (block & 0x8080808080808080U) == 0;
    };
    while (at < size) {
        if (size - at >= 8) {
            if (asciiBlock(at)) {
                at += 8;
                count.characters += 8;
                continue;
            }
        } else if (size >= 8 && asciiBlock(size - 8)) {
            count.characters += size - at;
            return count;
        }
        const std::size_t length = data[at] < 0x80 ? 1 : utf8SequenceLength(bytes, at);
        if (length == 0) {
            count.invalidAt = at;
            return count;
        }
        at += length;
        ++count.characters;
    }
    return count;
}

char* writeUtf8(std::u16string_view text, char* out) {
    const char16_t* unit = text.data();
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        // Markup is mostly ASCII: copy blocks of it at a time. The block is read into a local
        // first, so that writing bytes cannot change it and the copy can be vectorised.
        while (end - unit >= kAsciiBlock) {
            char16_t block[kAsciiBlock];
            std::memcpy(block, unit, sizeof block);
            char16_t all = 0;
            for (const char16_t u : block) {
                all = static_cast<char16_t>(all | u);
            }
            if (all >= 0x80) {
                break;
            }
            char bytes[kAsciiBlock];
            for (std::ptrdiff_t at = 0; at < kAsciiBlock; ++at) {
                bytes[at] = static_cast<char>(block[at]);
            }
            std::memcpy(out, bytes, sizeof bytes);
            unit += kAsciiBlock;
            out += kAsciiBlock;
        }
        if (unit == end) {
            break;
        }
        char32_t value = *unit;
        if (value < 0x80) {
            *out++ = static_cast<char>(value);
            ++unit;
            continue;
        }
        if (markup::isHighSurrogate(*unit) && unit + 1 != end && markup::isLowSurrogate(unit[1])) {
            value = 0x10000 + ((value - 0xD800) << 10) + (unit[1] - 0xDC00);
            unit += 2;
        } else {
            if (markup::isHighSurrogate(*unit) || markup::isLowSurrogate(*unit)) {
                value = 0xFFFD;
            }
            ++unit;
        }
        if (value < 0x800) {
            *out++ = static_cast<char>(0xC0 | (value >> 6));
            *out++ = static_cast<char>(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (value >> 12));
            *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (value & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (value >> 18));
            *out++ = static_cast<char>(0x80 | ((value >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (value & 0x3F));
        }
    }
    return out;
}

void appendUtf8(std::u16string_view text, std::string& bytes) {
    const std::size_t before = bytes.size();
    bytes.resize(before + kMostUtf8BytesPerUnit * text.size());
    const char* const end = writeUtf8(text, bytes.data() + before);
    bytes.resize(static_cast<std::size_t>(end - bytes.data()));
}

void appendUtf8(std::u16string_view text, OutputBuffer& bytes) {
    bytes.commit(writeUtf8(text, bytes.room(kMostUtf8BytesPerUnit * text.size())));
}

}  // namespace cli
