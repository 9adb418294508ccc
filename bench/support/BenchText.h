// The text the markup benchmarks colour: a line of ordinary words with a CR LF, repeated and cut
// to the number of characters asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace test_support {

inline std::u16string textOf(std::int64_t characters) {
    constexpr std::u16string_view line = u"Tintwright colours every character.\r\n";
    std::u16string text;
    text.reserve(static_cast<std::size_t>(characters));
    while (text.size() < static_cast<std::size_t>(characters)) {
        text += line.substr(0, static_cast<std::size_t>(characters) - text.size());
    }
    return text;
}

}  // namespace test_support
