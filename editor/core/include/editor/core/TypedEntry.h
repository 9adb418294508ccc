// The typed entry of a colour read-out: which slider value, if any, a key release in the
// read-out asks for. The slider stores byte + 1, from 1 to 256.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace editor {

// Nothing for an empty text. Otherwise the text is read with readNumber; a reading that is out
// of range, 0 or less, or 256 or more asks for nothing. Any other reading v asks for v + 1
// rounded to the nearest whole number, halves to even. A reading above 255.5 would round to
// 257, past the slider's maximum, and is refused like 256.
std::optional<std::int16_t> typedChannelValue(std::u16string_view readoutText);

}  // namespace editor
