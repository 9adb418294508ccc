// Every text a window shows, in every language the program speaks: each window is opened in
// English and in the language, and every text a user reads there (captions, titles, tooltips,
// accessible names and descriptions, list items, placeholder hints, menu entries) must differ
// from its English text, unless it is the same word in that language. A text left unmarked for
// translation, or marked but not translated, stays English and is caught.
#include "MainWindowHarness.h"
#include "editor/ColourChooser.h"
#include "support/ContextMenu.h"
#include "translations/LanguageChoice.h"
#include "translations/Translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using test_support::WindowUnderTest;

// Where a text is shown ("GradientDesigner/Reverse tooltip") and the text.
using Texts = std::map<std::string, QString>;

void add(Texts& texts, const std::string& where, const QString& text) {
    if (!text.trimmed().isEmpty()) {
        texts[where] = text;
    }
}

std::string pathOf(const QObject* object, const QWidget* window) {
    std::string path;
    for (const QObject* o = object; o != nullptr && o != window; o = o->parent()) {
        path = o->objectName().toStdString() + '/' + path;
    }
    return window->objectName().toStdString() + '/' + path;
}

void readTexts(Texts& texts, const QWidget* window) {
    add(texts, window->objectName().toStdString() + " title", window->windowTitle());
    std::vector<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        widgets.push_back(child);
    }
    for (const QWidget* widget : widgets) {
        const std::string where = pathOf(widget, window);
        add(texts, where + " tooltip", widget->toolTip());
        add(texts, where + " name", widget->accessibleName());
        add(texts, where + " description", widget->accessibleDescription());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(texts, where + " text", button->text());
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(texts, where + " text", label->text());
        }
        if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            add(texts, where + " hint", line->placeholderText());
        }
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
            add(texts, where + " hint", edit->placeholderText());
        }
        if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
            add(texts, where + " suffix", spin->suffix());
            add(texts, where + " special", spin->specialValueText());
        }
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                const std::string item = where + " item " + std::to_string(i);
                add(texts, item, box->itemText(i));
                add(texts, item + " tooltip", box->itemData(i, Qt::ToolTipRole).toString());
            }
        }
        if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
            for (int i = 0; i < tree->columnCount(); ++i) {
                add(texts, where + " column " + std::to_string(i), tree->headerItem()->text(i));
            }
        }
        for (const QAction* action : widget->actions()) {
            add(texts, pathOf(action, window) + ' ' + action->objectName().toStdString() + " menu",
                action->text());
        }
    }
}

QWidget* opened(WindowUnderTest& w, const char* action, const char* window) {
    w.window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    return w.window->findChild<QWidget*>(QString::fromLatin1(window));
}

// Every window's texts as they are when it opens.
Texts textsOfEveryWindow() {
    Texts texts;
    WindowUnderTest w;
    readTexts(texts, w.window.get());
    for (const auto& [action, window] : {std::pair{"GamePreviewAction", "GamePreview"},
                                         std::pair{"GradientDesignerAction", "GradientDesigner"},
                                         std::pair{"OutputHistoryAction", "OutputHistory"},
                                         std::pair{"MapStringsAction", "MapStrings"}}) {
        QWidget* shown = opened(w, action, window);
        EXPECT_NE(shown, nullptr) << window;
        if (shown != nullptr) {
            readTexts(texts, shown);
        }
    }
    editor::ColourChooser chooser(w.window.get());
    chooser.setObjectName(QStringLiteral("ColourDialog"));
    chooser.openOn(QColor(200, 100, 50));
    readTexts(texts, &chooser);
    return texts;
}

// Texts that are the same in English and in a translation: names (of the program, of colour
// spaces, of the game's players and colours, of presets), key names, and words the language
// shares with English.
const std::set<QString> kSameEverywhere{QStringLiteral("Quillfen's Tintwright"),
                                        QStringLiteral("RGB"),
                                        QStringLiteral("Oklab"),
                                        QStringLiteral("HSV"),
                                        QStringLiteral("OkLCh"),
                                        QStringLiteral("CIELAB"),
                                        QStringLiteral("CIE LCh"),
                                        QStringLiteral("HSL"),
                                        QStringLiteral("&HTML:"),
                                        QStringLiteral("cmd.exe"),
                                        QStringLiteral("PowerShell")};

const std::map<std::string, std::set<QString>> kSameInLanguage{
    {"de",
     {QStringLiteral("Sync ->"), QStringLiteral("<- Sync"), QStringLiteral("Text"),
      QStringLiteral("Label"), QStringLiteral("&Position:"), QStringLiteral("Gold"),
      QStringLiteral("Orange"), QStringLiteral("Gold (game:gold, #FFCC00)"),
      QStringLiteral("Orange (player:orange, #FE8A0E)"), QStringLiteral("Shell"),
      QStringLiteral("Shells"), QStringLiteral("&Map:")}},
    {"pl", {QStringLiteral("Sync ->"), QStringLiteral("<- Sync")}},
    {"pt_BR", {QStringLiteral(" bytes"), QStringLiteral("Shell"), QStringLiteral("Shells")}},
    {"zh_CN", {QStringLiteral("POSIX shell"), QStringLiteral("Shell")}},
};

// A colour as its code (#C86432) reads the same in every language.
bool isColourCode(const QString& text) {
    static const QRegularExpression kCode(QStringLiteral("^#[0-9A-F]{6}$"));
    return kCode.match(text).hasMatch();
}

class TranslatedTexts : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override {
        // The other tests of this binary run in the language they were started in.
        translations::useLanguage(qEnvironmentVariable("TINTWRIGHT_LANG", QStringLiteral("en")));
    }
};

TEST_P(TranslatedTexts, EveryShownTextIsTranslated) {
    ASSERT_TRUE(translations::useLanguage(QStringLiteral("en")));
    const Texts english = textsOfEveryWindow();
    ASSERT_TRUE(translations::useLanguage(QString::fromStdString(GetParam())));
    const Texts translated = textsOfEveryWindow();

    const auto same = kSameInLanguage.find(GetParam());
    std::vector<std::string> untranslated;
    for (const auto& [where, text] : english) {
        const auto shown = translated.find(where);
        ASSERT_NE(shown, translated.end()) << where << " is not shown in " << GetParam();
        const bool allowed = isColourCode(text) || kSameEverywhere.count(text) != 0 ||
                             (same != kSameInLanguage.end() && same->second.count(text) != 0);
        if (shown->second == text && !allowed) {
            untranslated.push_back(where + ": " + text.toStdString());
        }
    }
    EXPECT_TRUE(untranslated.empty()) << [&] {
        std::string list;
        for (const std::string& line : untranslated) {
            list += line + '\n';
        }
        return list;
    }();
}

// The input box's menu holds Qt's own entries (Undo, Copy, Select All) beside the window's: Qt's
// translations carried with the program translate them.
std::vector<QString> inputMenuEntries() {
    WindowUnderTest w;
    QMenu* menu = test_support::openContextMenu(w.Text1);
    std::vector<QString> entries;
    if (menu == nullptr) {
        return entries;
    }
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            entries.push_back(action->text());
        }
    }
    menu->close();
    return entries;
}

TEST_P(TranslatedTexts, QtsOwnMenuEntriesAreTranslatedToo) {
    ASSERT_TRUE(translations::useLanguage(QStringLiteral("en")));
    const std::vector<QString> english = inputMenuEntries();
    ASSERT_TRUE(translations::useLanguage(QString::fromStdString(GetParam())));
    const std::vector<QString> translated = inputMenuEntries();
    ASSERT_FALSE(english.empty());
    ASSERT_EQ(translated.size(), english.size());
    // Qt's Copy entry carries its shortcut after a tab.
    EXPECT_NE(std::find_if(english.begin(), english.end(),
                           [](const QString& entry) { return entry.startsWith(u"&Copy\t"); }),
              english.end());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_NE(translated[i], english[i]) << english[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedTexts,
                         ::testing::ValuesIn(translations::translatedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
