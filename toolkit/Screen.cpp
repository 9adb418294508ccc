/*
 * Reports a screen's size in twips, using one fixed factor for both directions.
 */
#include "toolkit/Screen.h"

#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace tk {

ScreenMetrics screenMetrics() {
    return screenMetricsOf(QGuiApplication::primaryScreen());
}

ScreenMetrics screenMetricsOf(const QScreen* screen) {
    // Without a screen the sizes are 0, while the twips per pixel keep their usual value.
    const QSize size = screen != nullptr ? screen->geometry().size() : QSize(0, 0);
    constexpr auto perPixel = static_cast<float>(kTwipsPerPixel);
    return ScreenMetrics{size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel, perPixel,
                         perPixel};
}

}  // namespace tk
