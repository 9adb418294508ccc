// The colour dialog's picking surfaces, which Qt lacks: a field of hue across and saturation down,
// and beside it a strip of value. Each holds the colour it shows and says what the user picked on
// it with the mouse or the arrow keys; the dialog decides what follows.
#pragma once

#include "editor/core/HsvGeometry.h"

#include <QImage>
#include <QWidget>

namespace editor {

class HueSaturationField : public QWidget {
    Q_OBJECT
public:
    explicit HueSaturationField(QWidget* parent = nullptr);

    Hsv colour() const { return colour_; }
    void setColour(Hsv colour);
    // As the user picks, with `picked` after it; values beyond the field take its edge.
    void pickHueSaturation(int hue, int saturation);

    QSize sizeHint() const override;

signals:
    void picked(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect field() const;
    void pickAt(QPoint point);
    void pick(Hsv colour);

    Hsv colour_{0, 0, 0};
    // Every hue and saturation at full value, drawn again only when the field's size changes.
    QImage picture_;
};

class ValueStrip : public QWidget {
    Q_OBJECT
public:
    explicit ValueStrip(QWidget* parent = nullptr);

    Hsv colour() const { return colour_; }
    void setColour(Hsv colour);
    // As the user picks, with `picked` after it.
    void pickValue(int value);

    QSize sizeHint() const override;

signals:
    void picked(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect strip() const;
    void pick(int value);

    Hsv colour_{0, 0, 0};
};

}  // namespace editor
