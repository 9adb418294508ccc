// The two upper-case hex digits that markup writes for a stored channel value or alpha index:
// entry k holds the digits of k - 1 (a stored value is the byte + 1), entry 0 holds nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace markup {

class HexPairTable {
public:
    static constexpr std::int64_t kEntries = 257;

    // Two code units of storage for every entry, entry 0 included, so a writer can always copy
    // both and advance by length(index). Aligned for one 32-bit load and store.
    using Digits = std::array<char16_t, 2>;

    constexpr HexPairTable() noexcept {
        constexpr std::u16string_view hex = u"0123456789ABCDEF";
        // Entry 0 stays empty: stored values start at 1.
        for (std::size_t index = 1; index < kEntries; ++index) {
            const std::size_t byte = index - 1;
            entries_[index].digits = {hex[byte >> 4], hex[byte & 0xF]};
        }
    }

    static constexpr bool holds(std::int64_t index) { return index >= 0 && index < kEntries; }

    // Valid digits of entry `index`; expects holds(index).
    static constexpr std::size_t length(std::int64_t index) { return index == 0 ? 0 : 2; }

    // Digits of entry `index`; no value when the index lies outside 0..256.
    std::optional<std::u16string_view> pair(std::int64_t index) const;

    // Storage of entry `index` without a range check; expects holds(index).
    const Digits& digits(std::int64_t index) const {
        return entries_[static_cast<std::size_t>(index)].digits;
    }

private:
    struct Entry {
        alignas(4) Digits digits{};
    };
    std::array<Entry, kEntries> entries_{};
};

}  // namespace markup
