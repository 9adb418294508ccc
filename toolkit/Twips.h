// Twips are the layout unit of the window and its controls: 1440 to an inch, so 15 to a pixel on
// a 96 dpi screen. Conversions go through the screen's logical dpi so a high-dpi screen scales.
#pragma once

#include <QRect>

namespace tk {

inline constexpr double kTwipsPerInch = 1440.0;

// Pixels for a length in twips at the given logical dpi, rounded to nearest (halves to even).
int twipsToPixels(int twips, double logicalDpi);
// The twips one pixel spans at the given logical dpi.
float twipsPerPixel(double logicalDpi);
// A rectangle given in twips as left, top, width and height, in pixels.
QRect twipsRect(int left, int top, int width, int height, double logicalDpi);

}  // namespace tk
