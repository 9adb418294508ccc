#include "editor/cmmnDia.h"

#include "editor/DialogCentring.h"
#include "toolkit/ColorValue.h"

#include <QColorDialog>

namespace editor::cmmnDia {
namespace {

// Every byte 254: what each custom colour holds until a dialog changes it.
constexpr std::uint32_t kFirstCustomColor = 0xFEFEFEFEu;

QColor colorOf(std::uint32_t colorValue) {
    return QColor(static_cast<int>(colorValue & 0xFFu), static_cast<int>((colorValue >> 8) & 0xFFu),
                  static_cast<int>((colorValue >> 16) & 0xFFu));
}

// The dialog shows a custom colour by its red, green and blue bytes alone, so a stored value
// with a top byte (0xFEFEFEFE at first) is kept as it is unless the user changed the colour.
void handCustomColorsToDialog(const ColorDialogState& state) {
    for (int i = 0; i < static_cast<int>(state.customColors.size()); ++i) {
        QColorDialog::setCustomColor(i, colorOf(state.customColors[i]));
    }
}

void takeCustomColorsFromDialog(ColorDialogState& state) {
    for (int i = 0; i < static_cast<int>(state.customColors.size()); ++i) {
        const QColor shown = QColorDialog::customColor(i);
        if (shown.rgb() != colorOf(state.customColors[i]).rgb()) {
            state.customColors[i] = tk::colorValueOf(shown);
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
