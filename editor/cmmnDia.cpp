#include "editor/cmmnDia.h"

#include "editor/ColourChooser.h"
#include "editor/DialogCentring.h"
#include "toolkit/ColorValue.h"

namespace editor::cmmnDia {
namespace {

// Every byte 254: what each custom colour holds until a dialog changes it.
constexpr std::uint32_t kFirstCustomColor = 0xFEFEFEFEu;

QColor colorOf(std::uint32_t colorValue) {
    return QColor(static_cast<int>(colorValue & 0xFFu), static_cast<int>((colorValue >> 8) & 0xFFu),
                  static_cast<int>((colorValue >> 16) & 0xFFu));
}

}  // namespace

ColorDialogState& state() {
    static ColorDialogState shared;
    return shared;
}

// The dialog works on a copy of the custom colours and hands them back however it ends, so a
// colour added or dropped before Cancel is kept for the run, and nothing goes anywhere else.
ColorPickResult ChooseColorCentered(QWidget* owner, std::int16_t centreFlag) {
    ColorDialogState& dialogState = state();
    if (!dialogState.customColorsSet) {
        dialogState.customColors.fill(kFirstCustomColor);
        dialogState.customColorsSet = true;
    }

    ColourChooser dialog(owner);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setCustomColours(dialogState.customColors);
    dialog.openOn(colorOf(dialogState.rgbResult));
    dialog.setModal(true);
    DialogCentring centring(&dialog, owner, centreFlag);
    const bool accepted = dialog.exec() == QDialog::Accepted;

    dialogState.customColors = dialog.customColours();
    if (!accepted) {
        return {0, -1};
    }
    dialogState.rgbResult = tk::colorValueOf(dialog.currentColour());
    return {dialogState.rgbResult, 0};
}

}  // namespace editor::cmmnDia
