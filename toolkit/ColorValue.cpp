#include "toolkit/ColorValue.h"

namespace tk {
namespace {

// System colour indices 0..30 and the palette roles that play their part here.
QPalette::ColorRole roleForSystemColor(std::uint32_t index) {
    switch (index) {
        case 1:   // desktop
        case 12:  // application workspace
        case 15:  // button face
        case 4:   // menu
        case 20:  // 3-D highlight
        case 22:  // 3-D light
        case 25:  // menu bar
            return QPalette::Button;
        case 2:   // active caption
        case 13:  // highlight
        case 26:  // hot light
        case 27:  // gradient active caption
        case 29:  // menu highlight
            return QPalette::Highlight;
        case 9:   // caption text
        case 14:  // highlight text
            return QPalette::HighlightedText;
        case 7:   // menu text
        case 18:  // button text
        case 19:  // inactive caption text
            return QPalette::ButtonText;
        case 8:  // window text
            return QPalette::Text;
        case 23:  // tooltip text
            return QPalette::ToolTipText;
        case 24:  // tooltip background
            return QPalette::ToolTipBase;
        case 3:   // inactive caption
        case 16:  // button shadow
        case 17:  // grey text
        case 28:  // gradient inactive caption
            return QPalette::Mid;
        case 6:   // window frame
        case 10:  // active border
        case 11:  // inactive border
        case 21:  // 3-D dark shadow
            return QPalette::Dark;
        case 0:  // scroll bar
        case 5:  // window background
        default:
            return QPalette::Base;
    }
}

}  // namespace

bool isSystemColorReference(std::uint32_t value) {
    return (value & 0xFF000000u) == 0x80000000u;
}

QColor resolveColorValue(std::uint32_t value, const QPalette& palette) {
    if (isSystemColorReference(value)) {
        return palette.color(QPalette::Active, roleForSystemColor(value & 0x00FFFFFFu));
    }
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

std::uint32_t colorValueOf(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
           (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

}  // namespace tk
