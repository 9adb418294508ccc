// The edits of a text box's text as they happen, in the units of its text(), and any stretch of
// that text read at the cost of the blocks before it: for a view of a long text that follows
// every edit at the cost of the edit instead of the whole text.
#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace tk {

class TextBox;

// After every change of the box's text (set, typed, pasted, undone, ...), before its Change:
// the units [at, at + added) of the text stand where others stood, the text is now `length`
// units long, and all before and after them is as it was.
using TextEdited = std::function<void(qsizetype at, qsizetype added, qsizetype length)>;
QMetaObject::Connection followEdits(const TextBox* box, const QObject* context, TextEdited edited);

// box->text().sliced(from, to - from).
QString textBetween(const TextBox* box, qsizetype from, qsizetype to);

}  // namespace tk
