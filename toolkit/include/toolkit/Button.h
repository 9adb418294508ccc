// A push button whose caption reads back exactly as set; Click follows every press.
#pragma once

#include <QPushButton>

namespace tk {

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

signals:
    void Click();
};

}  // namespace tk
