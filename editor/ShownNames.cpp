/*
 * Turns an English colour or gradient name into the text shown to the user. The table marks the
 * names for Qt's translation tools, and shownName() looks a name up there before asking for its
 * translation. Both must use the same context, "editor::ShownNames", or the lookup would miss the
 * translations.
 */
#include "editor/ShownNames.h"

#include <QCoreApplication>

#include <array>

namespace editor {
namespace {

// The English names as the markup library holds them: translated by that text.
constexpr std::array kNames{
    QT_TRANSLATE_NOOP("editor::ShownNames", "Red"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Blue"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Teal"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Purple"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Yellow"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Orange"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Green"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Pink"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Gray"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Light Blue"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Dark Green"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Brown"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Maroon"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Navy"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Turquoise"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Violet"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Wheat"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Peach"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Mint"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Lavender"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Coal"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Snow"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Emerald"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Peanut"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "Gold"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "rainbow"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "the hue circle from red round to red"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "fire"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "dark red through orange to pale yellow"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "ice"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "white through pale blue to deep blue"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "gold"),
    QT_TRANSLATE_NOOP("editor::ShownNames", "dark gold to bright gold, a pale shine and back"),
};

}  // namespace

// The view need not end in a null character, so it is copied into a QByteArray before the
// comparison. The comparison is exact and heeds case: "Gold" and "gold" are separate entries and
// can be translated differently. Without a loaded translation, translate() gives the English text
// back.
QString shownName(std::string_view english) {
    const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
    for (const char* name : kNames) {
        if (key == name) {
            return QCoreApplication::translate("editor::ShownNames", name);
        }
    }
    // A name outside the table is shown as it came, read as UTF-8; an empty one gives an empty
    // string.
    return QString::fromUtf8(key);
}

}  // namespace editor
