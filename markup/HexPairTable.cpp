/*
 * Tests the index before the unchecked storage access; the returned view points into the table.
 */
#include "markup/HexPairTable.h"

namespace markup {

std::optional<std::u16string_view> HexPairTable::pair(std::int64_t index) const {
    if (!holds(index)) {
        return std::nullopt;
    }
    return std::u16string_view(digits(index).data(), length(index));
}

}  // namespace markup
