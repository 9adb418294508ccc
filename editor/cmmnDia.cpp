#include "editor/cmmnDia.h"

#include "editor/DialogCentring.h"
#include "editor/DialogCustomColours.h"
#include "toolkit/ColorValue.h"

#include <QColorDialog>

#include <algorithm>
#include <cstddef>

namespace editor::cmmnDia {
namespace {

// Every byte 254: what each custom colour holds until a dialog changes it.
constexpr std::uint32_t kFirstCustomColor = 0xFEFEFEFEu;

QColor colorOf(std::uint32_t colorValue) {
    return QColor(static_cast<int>(colorValue & 0xFFu), static_cast<int>((colorValue >> 8) & 0xFFu),
                  static_cast<int>((colorValue >> 16) & 0xFFu));
}

QRgb rgbOf(std::uint32_t colorValue) {
    return colorOf(colorValue).rgb();
}

// The dialog shows a custom colour by its red, green and blue bytes alone, so a stored value
// with a top byte (0xFEFEFEFE at first) is kept as it is unless the user changed the colour.
void handCustomColorsToDialog(const ColorDialogState& state) {
    CustomColours shown{};
    std::transform(state.customColors.begin(), state.customColors.end(), shown.begin(), rgbOf);
    showCustomColours(shown);
}

void takeCustomColorsFromDialog(ColorDialogState& state) {
    const CustomColours shown = shownCustomColours();
    for (std::size_t i = 0; i < state.customColors.size(); ++i) {
        if (qRgb(qRed(shown[i]), qGreen(shown[i]), qBlue(shown[i])) !=
            rgbOf(state.customColors[i])) {
            state.customColors[i] = tk::colorValueOf(QColor(shown[i]));
        }
    }
}

}  // namespace

ColorDialogState& state() {
    static ColorDialogState shared;
    return shared;
}

ColorPickResult ChooseColorCentered(QWidget* owner, std::int16_t centreFlag) {
    ColorDialogState& dialogState = state();
    if (!dialogState.customColorsSet) {
        dialogState.customColors.fill(kFirstCustomColor);
        dialogState.customColorsSet = true;
    }
    handCustomColorsToDialog(dialogState);

    QColorDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setOptions(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(colorOf(dialogState.rgbResult));
    dialog.setModal(true);
    const CustomColourAdding adding(&dialog);
    DialogCentring centring(&dialog, owner, centreFlag);
    const bool accepted = dialog.exec() == QDialog::Accepted;

    takeCustomColorsFromDialog(dialogState);
    if (!accepted) {
        return {0, -1};
    }
    dialogState.rgbResult = tk::colorValueOf(dialog.selectedColor());
    return {dialogState.rgbResult, 0};
}

}  // namespace editor::cmmnDia
