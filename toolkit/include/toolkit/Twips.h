// Twips are the layout unit of the window and its controls: 1440 to an inch, so 15 to a pixel on
// the 96 dpi screen the design was drawn on. The pixel here is Qt's device-independent pixel, and
// Qt multiplies it by the screen's device pixel ratio, so on a high-dpi screen the window scales
// as a whole, style metrics and fonts included. The screen's logical dpi takes no part: macOS
// reports 72 there, which would shrink the layout while the style stays.
#pragma once

#include <QRect>

namespace tk {

inline constexpr int kTwipsPerPixel = 15;

// Pixels for a length in twips, rounded to nearest. A whole number of twips never lies exactly
// half way between two pixels, since 15 is odd.
int twipsToPixels(int twips);
// A rectangle given in twips as left, top, width and height, in pixels.
QRect twipsRect(int left, int top, int width, int height);

}  // namespace tk
