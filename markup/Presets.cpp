#include "markup/Presets.h"

#include <algorithm>
#include <array>

namespace markup {

namespace {

// Round the hue circle through the primaries and the secondaries back to red. Between two
// neighbours on the circle a straight line in rgb is the hue turning, so rgb draws the circle.
constexpr std::array<Rgb, 7> kRainbow = {{{0xFF, 0x00, 0x00},
                                          {0xFF, 0xFF, 0x00},
                                          {0x00, 0xFF, 0x00},
                                          {0x00, 0xFF, 0xFF},
                                          {0x00, 0x00, 0xFF},
                                          {0xFF, 0x00, 0xFF},
                                          {0xFF, 0x00, 0x00}}};
constexpr std::array<Rgb, 4> kFire = {
    {{0x80, 0x00, 0x00}, {0xFF, 0x20, 0x00}, {0xFF, 0x99, 0x00}, {0xFF, 0xEE, 0x55}}};
constexpr std::array<Rgb, 4> kIce = {
    {{0xFF, 0xFF, 0xFF}, {0xA8, 0xE6, 0xFF}, {0x40, 0xA0, 0xFF}, {0x10, 0x40, 0xB0}}};
constexpr std::array<Rgb, 4> kGold = {
    {{0x8B, 0x5A, 0x00}, {0xFF, 0xD7, 0x00}, {0xFF, 0xF4, 0xB0}, {0xD4, 0xA0, 0x17}}};

constexpr std::array<Preset, 4> kPresets = {{
    {"rainbow", "the hue circle from red round to red", kRainbow},
    {"fire", "dark red through orange to pale yellow", kFire},
    {"ice", "white through pale blue to deep blue", kIce},
    {"gold", "dark gold to bright gold, a pale shine and back", kGold},
}};

}  // namespace

std::span<const Preset> presets() {
    return kPresets;
}

const Preset* findPreset(std::string_view name) {
    const auto found = std::find_if(kPresets.begin(), kPresets.end(),
                                    [&](const Preset& preset) { return preset.name == name; });
    return found == kPresets.end() ? nullptr : &*found;
}

Gradient gradientOf(const Preset& preset) {
    Gradient gradient;
    gradient.stops.assign(preset.stops.begin(), preset.stops.end());
    return gradient;
}

}  // namespace markup
