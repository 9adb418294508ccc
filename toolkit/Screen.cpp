#include "toolkit/Screen.h"

#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tk {

ScreenMetrics screenMetrics() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->geometry().size();
    const float perPixelX = twipsPerPixel(screen->logicalDotsPerInchX());
    const float perPixelY = twipsPerPixel(screen->logicalDotsPerInchY());
    return ScreenMetrics{static_cast<int>(std::nearbyint(size.width() * perPixelX)),
                         static_cast<int>(std::nearbyint(size.height() * perPixelY)), perPixelX,
                         perPixelY};
}

}  // namespace tk
