// The red frame and tooltip of a refused typed entry.
#include "toolkit/EntryMark.h"

#include <QLineEdit>
#include <QVariant>

namespace tk {
namespace {

// The tooltip the field had before the mark, held on the field while it is marked.
constexpr char kOwnToolTip[] = "tkOwnToolTip";

}  // namespace

void markEntryWrong(QLineEdit* field, const QString& reason) {
    if (!entryMarkedWrong(field)) {
        field->setProperty(kOwnToolTip, field->toolTip());
    }
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #C00000; }"));
    field->setToolTip(reason);
}

void clearEntryMark(QLineEdit* field) {
    if (!entryMarkedWrong(field)) {
        return;
    }
    field->setToolTip(field->property(kOwnToolTip).toString());
    field->setProperty(kOwnToolTip, QVariant());
    field->setStyleSheet(QString());
}

bool entryMarkedWrong(const QLineEdit* field) {
    return field->property(kOwnToolTip).isValid();
}

}  // namespace tk
