// Prefetching the part of an output string that the next append writes. Long outputs are far
// larger than the caches; asking for the lines while a block is being worked out lets fetching
// them overlap that work instead of stalling the copy into the string.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace markup::detail {

// Prefetches up to `units` code units after the end of `output`, never past its capacity.
#if defined(__GNUC__) || defined(__clang__)
// Forced inline: GCC takes a function whose only effect is a prefetch for one without effects
// and drops the calls to it.
[[gnu::always_inline]] inline void prefetchAppend(const std::u16string& output, std::size_t units) {
    constexpr std::size_t unitsPerLine = 64 / sizeof(char16_t);
    const std::size_t ahead = std::min(units, output.capacity() - output.size());
    const char16_t* next = output.data() + output.size();
    for (std::size_t unit = 0; unit < ahead; unit += unitsPerLine) {
        __builtin_prefetch(next + unit, 1);
    }
}
#else
// A hint only: without it long builds are merely slower.
inline void prefetchAppend(const std::u16string&, std::size_t) {}
#endif

}  // namespace markup::detail
