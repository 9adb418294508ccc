// Conversion between the program's UTF-8 input and output and the UTF-16 text that markup/ works
// on. Decoding is strict (no overlong forms, no surrogates, nothing above U+10FFFF) and reports
// where the input stops being UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/OutputBuffer.h"

namespace cli {

// Appends the UTF-16 form of `bytes` to `text`. Returns the offset of the first byte of the first
// sequence that is not UTF-8 (a stray continuation byte, a bad lead byte, a sequence broken or
// cut short by the end); nullopt when all of `bytes` is UTF-8. On failure `text` holds the
// characters before that sequence.
std::optional<std::size_t> appendUtf16(std::string_view bytes, std::u16string& text);

// The characters (code points) of `bytes`, and the offset of the first byte that is not UTF-8 as
// appendUtf16 reports it; the count then holds the characters before that byte.
struct Utf8Count {
    std::size_t characters = 0;
    std::optional<std::size_t> invalidAt;
};
Utf8Count countUtf8(std::string_view bytes);

// The bytes of `bytes` that are not continuation bytes: its characters when it is UTF-8, found
// without checking that it is.
std::size_t utf8Leads(std::string_view bytes);

// The bytes of the UTF-8 sequence at `at`, checked as appendUtf16 checks it; 0 when the bytes
// from there on are not one.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at);

// Writes the UTF-8 form of `text` from `out` on and returns the end of what it wrote; a lone
// surrogate becomes U+FFFD. Expects room for kMostUtf8BytesPerUnit bytes per code unit.
char* writeUtf8(std::u16string_view text, char* out);
inline constexpr std::size_t kMostUtf8BytesPerUnit = 3;

// Appends the UTF-8 form of `text` to `bytes`, as writeUtf8 writes it.
void appendUtf8(std::u16string_view text, std::string& bytes);
void appendUtf8(std::u16string_view text, OutputBuffer& bytes);

}  // namespace cli
