// builtIT: Warcraft III colour codes "|cAARRGGBB" + text + "|r", one around the whole text or,
// with gradients on, one per character stepping from the start colour towards the end colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "markup/BuilderOwner.h"

namespace markup {

// Red, blue, green are stored channel values (byte + 1) of the start colour, in that order;
// trans is the alpha index, looked up like a stored value. Never throws: a part of the work that
// fails is left out of the result.
std::u16string builtIT(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                       std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept;

}  // namespace markup
