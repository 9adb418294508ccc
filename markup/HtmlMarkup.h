// builtIThtml: the colouring of builtIT written as HTML font tags
// "<font color='#RRGGBB'>" + text + "</font>"; no alpha, so trans is accepted and never read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "markup/BuilderOwner.h"

namespace markup {

// Same parameters, in the same order, as builtIT. Never throws: a part of the work that fails is
// left out of the result.
std::u16string builtIThtml(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                           std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept;

}  // namespace markup
