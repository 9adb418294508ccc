// A reader of JASS string expressions, written from the language's grammar alone: literals in
// double quotes joined by "+", each holding characters other than '"', '\' and a line break, or
// one of the escapes \" \\ \n \r \t \b \f. Gives the bytes the script would hold, and the size of
// each literal between its quotes, or nothing for what is not such an expression.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct JassStrings {
    std::string value;
    std::vector<std::size_t> literalSizes;
};

inline std::optional<JassStrings> readJassStrings(std::string_view source) {
    JassStrings read;
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < source.size() && source[at] == ' ') {
            ++at;
        }
    };
    for (;;) {
        skipSpaces();
        if (at >= source.size() || source[at] != '"') {
            return std::nullopt;
        }
        const std::size_t start = ++at;
        for (;;) {
            if (at >= source.size()) {
                return std::nullopt;
            }
            const char c = source[at];
            if (c == '"') {
                break;
            }
            if (c == '\n' || c == '\r' || c == '\0' || c == '\xFF') {
                return std::nullopt;
            }
            if (c != '\\') {
                read.value.push_back(c);
                ++at;
                continue;
            }
            if (at + 1 >= source.size()) {
                return std::nullopt;
            }
            switch (source[at + 1]) {
                case '"':
                    read.value.push_back('"');
                    break;
                case '\\':
                    read.value.push_back('\\');
                    break;
                case 'n':
                    read.value.push_back('\n');
                    break;
                case 'r':
                    read.value.push_back('\r');
                    break;
                case 't':
                    read.value.push_back('\t');
                    break;
                case 'b':
                    read.value.push_back('\b');
                    break;
                case 'f':
                    read.value.push_back('\f');
                    break;
                default:
                    return std::nullopt;
            }
            at += 2;
        }
        read.literalSizes.push_back(at - start);
        ++at;
        skipSpaces();
        if (at == source.size()) {
            return read;
        }
        if (source[at] != '+') {
            return std::nullopt;
        }
        ++at;
    }
}

}  // namespace test_support
