// The screen's size in twips and the twips one pixel spans across and down.
#pragma once

class QScreen;

namespace tk {

struct ScreenMetrics {
    int widthTwips;
    int heightTwips;
    float twipsPerPixelX;
    float twipsPerPixelY;
};

// The primary screen's metrics.
ScreenMetrics screenMetrics();
// A screen's metrics; with no screen at all (the last one unplugged) its size is 0 by 0.
ScreenMetrics screenMetricsOf(const QScreen* screen);

}  // namespace tk
