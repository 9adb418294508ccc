#include "editor/ColorControl.h"

#include "editor/StoredValue.h"
#include "editor/cmmnDia.h"
#include "editor/core/ChannelTriple.h"
#include "editor/core/TypedEntry.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ColorValue.h"
#include "toolkit/FocusOrder.h"
#include "toolkit/Form.h"
#include "toolkit/Handler.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"
#include "toolkit/Twips.h"

#include <QFocusEvent>

#include <limits>
#include <stdexcept>
#include <string>

namespace editor {
namespace {

// The slider value that stands for a channel number: byte + 1 as a 16-bit addition, which fails
// where it would overflow (a colour value with a top byte can split into a blue of 32767).
std::int16_t sliderValueFor(std::int16_t channel) {
    if (channel == std::numeric_limits<std::int16_t>::max()) {
        throw std::overflow_error("channel " + std::to_string(channel) + " + 1");
    }
    return static_cast<std::int16_t>(channel + 1);
}

tk::TextBox* makeReadout(QWidget* parent, const QString& name) {
    auto* readout = new tk::TextBox(tk::TextBoxKind::SingleLine, parent);
    readout->setObjectName(name);
    readout->setText(QStringLiteral("1"));
    return readout;
}

tk::ScrollBar* makeSlider(QWidget* parent, const QString& name) {
    auto* slider = new tk::ScrollBar(parent);
    slider->setObjectName(name);
    slider->setMinimum16(1);
    slider->setMaximum16(256);
    slider->setSmallChange(1);
    slider->setLargeChange(8);
    slider->setPosition(1);
    return slider;
}

tk::PictureBox* makeSwatch(QWidget* parent) {
    auto* swatch = new tk::PictureBox(parent);
    swatch->setObjectName(QStringLiteral("Color"));
    swatch->setBackColor(tk::kSystemColorWindow);
    return swatch;
}

const QString kColorDescription = QStringLiteral(
    "Returns/sets the background color used to display text and graphics in an object.");
const QString kChannelDescription = QStringLiteral("Returns/sets the value of an object.");

}  // namespace

// The controls are made in the order of the design so that each later one lies on top where they
// overlap: every read-out over the bottom of the one above it, the swatch over the sliders' right
// ends.
ColorControl::ColorControl(QWidget* parent)
    : tk::Component(parent),
      text1_(makeReadout(this, QStringLiteral("Text1"))),
      text2_(makeReadout(this, QStringLiteral("Text2"))),
      text3_(makeReadout(this, QStringLiteral("Text3"))),
      red_(makeSlider(this, QStringLiteral("Red"))),
      green_(makeSlider(this, QStringLiteral("green"))),
      blue_(makeSlider(this, QStringLiteral("blue"))),
      color_(makeSwatch(this)),
      requestColour_(&cmmnDia::ChooseColorCentered) {
    resize(tk::twipsToPixels(3915), tk::twipsToPixels(825));
    text1_->setGeometry(tk::twipsRect(0, 0, 375, 285));
    text2_->setGeometry(tk::twipsRect(0, 240, 375, 285));
    text3_->setGeometry(tk::twipsRect(0, 480, 375, 285));
    red_->setGeometry(tk::twipsRect(480, 0, 2895, 255));
    green_->setGeometry(tk::twipsRect(480, 240, 2895, 255));
    blue_->setGeometry(tk::twipsRect(480, 480, 2895, 255));
    color_->setGeometry(tk::twipsRect(3360, 0, 495, 735));

    tk::applyTabOrder(tabStops());
    nameForAccess();

    const auto wire = [this](tk::ScrollBar* slider, tk::TextBox* readout) {
        const auto follow = [this, slider, readout] { followSlider(slider, readout); };
        tk::connectHandler(slider, &tk::ScrollBar::Change, this, follow);
        tk::connectHandler(slider, &tk::ScrollBar::Scroll, this, follow);
        tk::connectHandler(readout, &tk::TextBox::KeyUp, this,
                           [this, readout, slider] { takeTypedValue(readout, slider); });
    };
    wire(red_, text1_);
    wire(green_, text2_);
    wire(blue_, text3_);
    tk::connectHandler(color_, &tk::PictureBox::Click, this, &ColorControl::pickColorFromDialog);
}

// The container names the editor itself (which colour it edits); its parts say which channel.
void ColorControl::nameForAccess() {
    tk::nameForAccess(red_, tr("Red"), tr("The red byte plus one, from 1 to 256"));
    tk::nameForAccess(green_, tr("Green"), tr("The green byte plus one, from 1 to 256"));
    tk::nameForAccess(blue_, tr("Blue"), tr("The blue byte plus one, from 1 to 256"));
    tk::nameForAccess(text1_, tr("Red byte"), tr("Type the red byte, from 1 to 255"));
    tk::nameForAccess(text2_, tr("Green byte"), tr("Type the green byte, from 1 to 255"));
    tk::nameForAccess(text3_, tr("Blue byte"), tr("Type the blue byte, from 1 to 255"));
    tk::nameForAccess(color_, tr("Colour"), tr("Opens the colour dialog; Space presses it"));
}

std::uint32_t ColorControl::RGB_color() const {
    return color_->backColor();
}

void ColorControl::setRGB_color(std::uint32_t New_RGB_color) {
    color_->setBackColor(New_RGB_color);
    propertyChanged(QStringLiteral("RGB_color"));
}

std::int16_t ColorControl::RGB_red() const {
    return red_->position();
}

void ColorControl::setRGB_red(int New_RGB_red) {
    red_->setPosition(New_RGB_red);
    propertyChanged(QStringLiteral("RGB_red"));
}

std::int16_t ColorControl::RGB_green() const {
    return green_->position();
}

void ColorControl::setRGB_green(int New_RGB_green) {
    green_->setPosition(New_RGB_green);
    propertyChanged(QStringLiteral("RGB_green"));
}

std::int16_t ColorControl::RGB_blue() const {
    return blue_->position();
}

void ColorControl::setRGB_blue(int New_RGB_blue) {
    blue_->setPosition(New_RGB_blue);
    propertyChanged(QStringLiteral("RGB_blue"));
}

QString ColorControl::propertyDescription(const QString& property) {
    if (property == QLatin1String("RGB_color")) {
        return kColorDescription;
    }
    if (property == QLatin1String("RGB_red") || property == QLatin1String("RGB_green") ||
        property == QLatin1String("RGB_blue")) {
        return kChannelDescription;
    }
    return {};
}

void ColorControl::Initialize() {
    color_->setBackColor(channelColor());
}

// The swatch colour is read first, so it survives only while no slider moves afterwards.
void ColorControl::ReadProperties(const tk::PropertyBag& bag) {
    const std::uint32_t current = color_->backColor();
    color_->setBackColor(
        storedColorValue(bag.read(QStringLiteral("RGB_color"), QVariant::fromValue(current)))
            .value_or(current));
    const QVariant one = QVariant::fromValue<std::int16_t>(1);
    red_->setPosition(storedChannelValue(bag.read(QStringLiteral("RGB_red"), one)).value_or(1));
    blue_->setPosition(storedChannelValue(bag.read(QStringLiteral("RGB_blue"), one)).value_or(1));
    green_->setPosition(storedChannelValue(bag.read(QStringLiteral("RGB_green"), one)).value_or(1));
}

void ColorControl::WriteProperties(tk::PropertyBag& bag) const {
    const QVariant one = QVariant::fromValue<std::int16_t>(1);
    bag.write(QStringLiteral("RGB_red"), QVariant::fromValue(red_->position()), one);
    bag.write(QStringLiteral("RGB_blue"), QVariant::fromValue(blue_->position()), one);
    bag.write(QStringLiteral("RGB_green"), QVariant::fromValue(green_->position()), one);
}

QList<QWidget*> ColorControl::tabStops() const {
    return {color_, green_, blue_, red_, text1_, text2_, text3_};
}

void ColorControl::focusInEvent(QFocusEvent* event) {
    color_->setFocus(event->reason());
}

void ColorControl::setColourRequest(ColourRequest request) {
    requestColour_ = request ? std::move(request) : ColourRequest(&cmmnDia::ChooseColorCentered);
}

void ColorControl::followSlider(const tk::ScrollBar* slider, tk::TextBox* readout) {
    color_->setBackColor(channelColor());
    const QString byte = QString::number(slider->position() - 1);
    // A read-out that already shows the byte is left alone, so the user's caret and selection
    // stay (Ctrl+A in the start text "1" moves the slider to byte 1 and must keep its selection).
    if (readout->text() == byte) {
        return;
    }
    readout->setText(byte);
    // The user may be typing in this read-out; the next key goes after the rewritten number.
    readout->setSelStart(static_cast<int>(byte.size()));
}

void ColorControl::takeTypedValue(const tk::TextBox* readout, tk::ScrollBar* slider) {
    const std::optional<std::int16_t> value = typedChannelValue(readout->text().toStdU16String());
    if (value && *value != slider->position()) {
        slider->setPosition(*value);
    }
}

// Any failure from here on, the dialog's included, ends the click with one message; the sliders
// set before it keep their values.
void ColorControl::pickColorFromDialog() {
    QWidget* owner = nullptr;
    try {
        // Both editors name the one main window, so their dialogs share an owner.
        owner = tk::Form::mainForm();
        if (owner == nullptr) {
            throw std::runtime_error("no main window to own the colour dialog");
        }
        const ColorPickResult picked = requestColour_(owner, -1);
        if (picked.cancelled == -1) {
            return;
        }
        const ChannelTriple channels = SplitColorRef(static_cast<std::int32_t>(picked.color));
        red_->setPosition(sliderValueFor(channels.red));
        blue_->setPosition(sliderValueFor(channels.blue));
        green_->setPosition(sliderValueFor(channels.green));
    } catch (...) {
        tk::showMessage(owner != nullptr ? owner : window(), tr("invalid color!"));
    }
}

std::uint32_t ColorControl::channelColor() const {
    return colorValueFromBytes(red_->position() - 1, green_->position() - 1, blue_->position() - 1);
}

}  // namespace editor
