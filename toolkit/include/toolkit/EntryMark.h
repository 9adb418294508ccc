// How a typed entry shows it was refused: the field keeps what was typed, so it can be mended,
// under a red frame whose tooltip says why; clearing the mark brings back the field's own tooltip.
#pragma once

#include <QString>

class QLineEdit;

namespace tk {

// Marking a field that is marked already only changes the reason.
void markEntryWrong(QLineEdit* field, const QString& reason);
// A field that is not marked keeps its look and tooltip.
void clearEntryMark(QLineEdit* field);
bool entryMarkedWrong(const QLineEdit* field);

}  // namespace tk
