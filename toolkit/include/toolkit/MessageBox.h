// A modal message with an OK button only, captioned with the application's title.
#pragma once

#include <QString>
#include <QWidget>

namespace tk {

QString applicationTitle();
// Returns when the user dismisses it.
void showMessage(QWidget* owner, const QString& text);

}  // namespace tk
