// The arithmetic of the colour dialog's picking field and value strip: a colour's hue,
// saturation and value, and where each lies on a field of hue across and saturation down, and on
// a strip of value down. Plain numbers, apart from any window system.
#pragma once

namespace editor {

struct RgbBytes {
    int red, green, blue;
    bool operator==(const RgbBytes&) const = default;
};

// Hue in degrees 0..359; saturation and value 0..255.
struct Hsv {
    int hue, saturation, value;
    bool operator==(const Hsv&) const = default;
};

// A grey (or black) has no hue of its own: it keeps `hueOfGrey`, so moving the value strip or the
// saturation down to grey and back does not throw the user's hue away.
Hsv hsvOf(RgbBytes colour, int hueOfGrey);
RgbBytes rgbOf(Hsv colour);

// A point of a field or strip, in pixels from its top-left corner.
struct FieldPoint {
    int x, y;
    bool operator==(const FieldPoint&) const = default;
};

// The field runs from hue 0 at the left edge to 359 at the right, and from saturation 255 at
// the top to 0 at the bottom; a point outside the field takes the nearest edge.
FieldPoint pointOfHueSaturation(int hue, int saturation, int width, int height);
Hsv hueSaturationAt(FieldPoint point, int width, int height, int value);

// The strip runs from value 255 at the top to 0 at the bottom.
int yOfValue(int value, int height);
int valueAt(int y, int height);

// One keyboard step on the field: hue across, saturation up, each held inside its range.
Hsv steppedHueSaturation(Hsv colour, int hueStep, int saturationStep);
int steppedValue(int value, int step);

}  // namespace editor
