// Named gradients that map makers reach for, as stop lists: a user picks one by name instead of
// giving its colours.
#pragma once

#include <span>
#include <string_view>

#include "markup/Colour.h"
#include "markup/Gradient.h"

namespace markup {

struct Preset {
    std::string_view name;
    std::string_view description;
    std::span<const Rgb> stops;
};

// Every preset, in the order a listing shows them.
std::span<const Preset> presets();

// The preset of that exact name, or nullptr.
const Preset* findPreset(std::string_view name);

// The preset's stops, evenly spread, in rgb.
Gradient gradientOf(const Preset& preset);

}  // namespace markup
