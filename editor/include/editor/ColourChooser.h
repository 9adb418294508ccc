// The colour dialog: a hue/saturation field with a value strip, red/green/blue and
// hue/saturation/value spin boxes, a "#RRGGBB" entry, the game's player colours as the basic
// palette and 16 custom wells, with the colour it opened on beside the one being chosen. It keeps
// everything in memory: the custom colours are handed in and read back by whoever opens it.
#pragma once

#include "editor/core/HsvGeometry.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace editor {

class ColourWell;
class HueSaturationField;
class ValueStrip;

class ColourChooser : public QDialog {
    Q_OBJECT
public:
    // Colour values 0x00BBGGRR; a stored top byte (0xFEFEFEFE at first) stays until the user puts
    // another colour into that well.
    using CustomColours = std::array<std::uint32_t, 16>;

    explicit ColourChooser(QWidget* owner);

    // The old colour and the new one both become `colour`.
    void openOn(const QColor& colour);
    QColor currentColour() const;
    void setCurrentColour(const QColor& colour);

    void setCustomColours(const CustomColours& colours);
    const CustomColours& customColours() const { return custom_; }
    // What custom well `index` shows: the stored value's red, green and blue bytes.
    QColor customColour(int index) const;

private:
    QWidget* makeBasicPalette();
    QWidget* makeCustomPalette();
    QWidget* makeEntries();
    QSpinBox* addEntry(QGridLayout* grid, int row, int column, const QString& caption,
                       const QString& name, int maximum);

    // Where a change came from, so that the control the user works in is not rewritten under
    // the caret and a grey keeps the hue the user chose.
    enum class Source { Program, Rgb, Hsv, Hex };
    void showColour(const QColor& colour, Source source, Hsv hsv);
    void takeRgbEntries();
    void takeHsvEntries();
    void takeHexEntry(const QString& text);
    void showHexValidity(bool valid);
    void chooseCustomWell(int index);
    void addToCustomColours();
    void putCustomColour(int index, const QColor& colour);

    QColor current_;
    Hsv hsv_{0, 0, 0};
    CustomColours custom_{};
    // The custom well "Add to Custom Colours" fills next.
    int nextCustom_ = 0;

    HueSaturationField* field_;
    ValueStrip* strip_;
    ColourWell* oldSwatch_;
    ColourWell* newSwatch_;
    QSpinBox* hue_;
    QSpinBox* saturation_;
    QSpinBox* value_;
    QSpinBox* red_;
    QSpinBox* green_;
    QSpinBox* blue_;
    QLineEdit* hex_;
    std::array<ColourWell*, 16> customWells_{};
    QPushButton* add_;
};

}  // namespace editor
