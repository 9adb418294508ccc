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

}  // namespace markup
