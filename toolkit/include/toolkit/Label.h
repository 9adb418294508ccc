// A caption on a form. It never takes the focus, and Click comes for a press and release anywhere
// inside its rectangle, also when it has no caption at all.
#pragma once

#include "toolkit/ClickTracker.h"

#include <QLabel>

namespace tk {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker clicks_;
};

}  // namespace tk
