/*
 * Keeps two translator slots, one for the program's texts and one for Qt's, and swaps their
 * contents when the language changes. The program's catalogue is loaded before either slot is
 * touched, so a failed call leaves the earlier language in place. An empty slot means untranslated
 * text.
 */
#include "translations/Translations.h"

#include "translations/LanguageChoice.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace translations {
namespace {

// Kept for the whole run: the application holds only pointers to installed translators.
std::unique_ptr<QTranslator>& programTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator) {
    // The old translator is uninstalled while it still exists, as the assignment below destroys
    // it.
    if (slot) {
        QCoreApplication::removeTranslator(slot.get());
    }
    slot = std::move(translator);
    if (slot) {
        QCoreApplication::installTranslator(slot.get());
    }
}

std::unique_ptr<QTranslator> loaded(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) {
        // Null is also what replace takes to leave a slot empty.
        return nullptr;
    }
    return translator;
}

}  // namespace

bool useLanguage(const QString& code) {
    const std::string name = code.toStdString();
    const std::vector<std::string>& known = translatedLanguages();
    const bool translated = std::find(known.begin(), known.end(), name) != known.end();
    if (!translated && name != kSourceLanguage) {
        return false;
    }
    std::unique_ptr<QTranslator> program;
    if (translated) {
        // For "de" this loads ":/i18n/tintwright_de.qm"; the code must match the file name
        // exactly, case included.
        program = loaded(QStringLiteral(":/i18n/tintwright_%1.qm").arg(code));
        if (!program) {
            return false;
        }
    }
    replace(programTranslator(), std::move(program));
    // Qt's own texts are carried only when the build found them; without them they stay English.
    replace(qtTranslator(),
            translated ? loaded(QStringLiteral(":/i18n/qtbase_%1.qm").arg(code)) : nullptr);
    return true;
}

}  // namespace translations
