// One colour well of the colour dialog: a small button painted in its colour that picks it, a
// colour to drag elsewhere, and (for the custom wells) a place to drop a colour on.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPoint>

namespace editor {

class ColourWell : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColourWell(QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    // The accessible description names the colour in hex, as the tooltip names a player colour.
    void setColour(const QColor& colour);

    // A well that takes drops raises colourDropped and leaves its own colour to its owner.
    void setTakesDrops(bool takes) { setAcceptDrops(takes); }

    QSize sizeHint() const override;

signals:
    void colourDropped(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QColor colour_;
    QPoint pressedAt_;
};

// A colour as the dialog writes it for people: "#RRGGBB".
QString hexNameOf(const QColor& colour);

}  // namespace editor
