// A QString's UTF-16 code units as the markup code takes them, without a copy.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <string_view>

namespace mainwindow {

inline std::u16string_view unitsOf(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace mainwindow
