#include "toolkit/Twips.h"

#include <cmath>

namespace tk {

int twipsToPixels(int twips, double logicalDpi) {
    return static_cast<int>(std::nearbyint(twips * logicalDpi / kTwipsPerInch));
}

float twipsPerPixel(double logicalDpi) {
    return static_cast<float>(kTwipsPerInch / logicalDpi);
}

QRect twipsRect(int left, int top, int width, int height, double logicalDpi) {
    const int x = twipsToPixels(left, logicalDpi);
    const int y = twipsToPixels(top, logicalDpi);
    // Right and bottom edges are rounded on their own so that controls that abut in twips abut
    // in pixels too.
    const int right = twipsToPixels(left + width, logicalDpi);
    const int bottom = twipsToPixels(top + height, logicalDpi);
    return QRect(x, y, right - x, bottom - y);
}

}  // namespace tk
