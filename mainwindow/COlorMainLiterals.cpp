// "Copy as JASS string" and "Copy as Lua string" in the output box's menu: the whole output on
// the clipboard as a string expression of a map's script, which the box itself never holds.
#include "mainwindow/COlorMain.h"

#include "markup/ScriptLiteral.h"
#include "toolkit/Clipboard.h"
#include "toolkit/MessageBox.h"
#include "toolkit/TextBox.h"

#include <QAction>
#include <QByteArray>

#include <string_view>

namespace mainwindow {

void COlorMain::connectLiterals() {
    struct Entry {
        const char* text;
        const char* name;
        markup::ScriptLanguage language;
    };
    for (const Entry& entry :
         {Entry{"Copy as JASS string", "CopyAsJassAction", markup::ScriptLanguage::Jass},
          Entry{"Copy as Lua string", "CopyAsLuaAction", markup::ScriptLanguage::Lua}}) {
        auto* action = new QAction(QString::fromLatin1(entry.text), this);
        action->setObjectName(QString::fromLatin1(entry.name));
        Text2->addContextAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = entry.language] { copyAsLiteral(language); });
    }
}

// A refused output leaves the clipboard as it was.
void COlorMain::copyAsLiteral(markup::ScriptLanguage language) {
    const QByteArray bytes = Text2->text().toUtf8();
    const markup::ScriptLiteral literal = markup::scriptLiteral(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), language);
    if (literal.refusedAt) {
        tk::showMessage(this, tr("The output holds a NUL character, which a JASS "
                                 "string cannot hold; nothing was copied."));
        return;
    }
    tk::clearClipboard();
    tk::putClipboardText(QString::fromStdString(literal.expression));
}

}  // namespace mainwindow
