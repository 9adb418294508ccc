// A plain painted area: its background is a colour value (system references included, read back
// as set), and Click comes for a press and release inside it.
#pragma once

#include "toolkit/ClickTracker.h"

#include <QWidget>

#include <cstdint>

namespace tk {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t value);

    // Raises Click as a handler, as Space on the focused box and assistive technology's press do.
    void click();

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::uint32_t backColor_;
    ClickTracker clicks_;
};

}  // namespace tk
