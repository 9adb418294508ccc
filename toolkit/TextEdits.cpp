#include "toolkit/TextEdits.h"

#include "toolkit/TextBox.h"
#include "toolkit/TextBoxEditor.h"
#include "toolkit/TextLines.h"

#include <utility>

namespace tk {
namespace {

// The box's editor is its focus proxy, and the lines of its text are the editor's.
const TextLines& linesOf(const TextBox* box) {
    return qobject_cast<const TextBoxEditor*>(box->focusProxy())->lines();
}

}  // namespace

QMetaObject::Connection followEdits(const TextBox* box, const QObject* context, TextEdited edited) {
    return QObject::connect(&linesOf(box), &TextLines::edited, context, std::move(edited));
}

QString textBetween(const TextBox* box, qsizetype from, qsizetype to) {
    return linesOf(box).textBetween(from, to);
}

}  // namespace tk
