// The colour editor: three channel sliders (stored channel values 1..256, the byte plus one),
// their numeric read-outs and a preview swatch that opens the colour dialog. A container sees the
// four properties RGB_color, RGB_red, RGB_green and RGB_blue and nothing else.
#pragma once

#include "editor/ColorPickResult.h"
#include "toolkit/Component.h"

#include <cstdint>
#include <functional>

namespace tk {
class PictureBox;
class ScrollBar;
class TextBox;
}  // namespace tk

namespace editor {

class ColorControl : public tk::Component {
    Q_OBJECT
public:
    explicit ColorControl(QWidget* parent = nullptr);

    std::uint32_t RGB_color() const;
    void setRGB_color(std::uint32_t New_RGB_color);
    // The channel setters fail with tk::InvalidPropertyValue outside 1..256 and then change
    // nothing and notify nothing.
    std::int16_t RGB_red() const;
    void setRGB_red(int New_RGB_red);
    std::int16_t RGB_green() const;
    void setRGB_green(int New_RGB_green);
    std::int16_t RGB_blue() const;
    void setRGB_blue(int New_RGB_blue);

    // The description text a property list shows for a property; empty for an unknown name.
    static QString propertyDescription(const QString& property);

    void Initialize() override;
    void ReadProperties(const tk::PropertyBag& bag) override;
    void WriteProperties(tk::PropertyBag& bag) const override;
    QList<QWidget*> tabStops() const override;

    // How the swatch click asks for a colour: the colour dialog module by default; tests give
    // their own. An empty request brings the default back.
    using ColourRequest = std::function<ColorPickResult(QWidget* owner, std::int16_t centreFlag)>;
    void setColourRequest(ColourRequest request);

protected:
    // The editor takes no focus of its own: given the focus, it hands it on to the swatch, the
    // first of its controls. A focus proxy would do the same, but would also make the editor a
    // tab stop of its own wherever the container's tab order leaves it in the focus chain, and
    // Tab could then loop inside the editor.
    void focusInEvent(QFocusEvent* event) override;

private:
    // The change handling of a slider: the swatch from all three sliders, then the slider's
    // read-out with its byte unless it shows that text already.
    void followSlider(const tk::ScrollBar* slider, tk::TextBox* readout);
    // The typed entry of a read-out into its slider, on every key release in it.
    void takeTypedValue(const tk::TextBox* readout, tk::ScrollBar* slider);
    void pickColorFromDialog();
    void nameForAccess();
    std::uint32_t channelColor() const;

    // In the order of the design, which is the order they are made in.
    tk::TextBox* text1_;
    tk::TextBox* text2_;
    tk::TextBox* text3_;
    tk::ScrollBar* red_;
    tk::ScrollBar* green_;
    tk::ScrollBar* blue_;
    tk::PictureBox* color_;
    ColourRequest requestColour_;
};

}  // namespace editor
