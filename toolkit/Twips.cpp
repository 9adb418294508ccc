#include "toolkit/Twips.h"

#include <cmath>

namespace tk {

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height) {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    // Right and bottom edges are rounded on their own so that controls that abut in twips abut
    // in pixels too.
    const int right = twipsToPixels(left + width);
    const int bottom = twipsToPixels(top + height);
    return QRect(x, y, right - x, bottom - y);
}

}  // namespace tk
