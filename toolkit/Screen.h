// The screen's size in twips and the twips one pixel spans across and down.
#pragma once

namespace tk {

struct ScreenMetrics {
    int widthTwips;
    int heightTwips;
    float twipsPerPixelX;
    float twipsPerPixelY;
};

// The primary screen's metrics.
ScreenMetrics screenMetrics();

}  // namespace tk
