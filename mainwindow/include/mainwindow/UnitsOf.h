// UTF-16 code units between the window's QStrings and the markup code, exactly and without
// decoding: Qt's fromUtf16 would take a leading U+FEFF for a byte order mark and drop it.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <string_view>

namespace mainwindow {

// A view of the string's units, without a copy.
inline std::u16string_view unitsOf(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

// A string holding exactly these units.
inline QString stringOf(std::u16string_view units) {
    return QString(reinterpret_cast<const QChar*>(units.data()),
                   static_cast<qsizetype>(units.size()));
}

}  // namespace mainwindow
