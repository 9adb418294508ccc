// The colour dialog module: one modal colour dialog at a time, owned by the given window and
// centred on it (or on the screen) when it is first shown, opening on the colour the previous
// dialog left and offering 16 custom colours that last for the run.
#pragma once

#include "editor/ColorPickResult.h"

#include <QWidget>

#include <array>
#include <cstdint>

namespace editor::cmmnDia {

// Shared by every colour editor of the program.
struct ColorDialogState {
    std::uint32_t rgbResult = 0;                   // the colour the previous dialog left
    std::array<std::uint32_t, 16> customColors{};  // every byte 254 once set up
    bool customColorsSet = false;
};

ColorDialogState& state();

// A centre flag of -1 centres over the owner, any other value on the screen.
ColorPickResult ChooseColorCentered(QWidget* owner, std::int16_t centreFlag);

}  // namespace editor::cmmnDia
