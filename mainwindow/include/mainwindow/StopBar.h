// The designer's stop bar: a strip painted with the gradient as it will be written and a handle
// under it for each stop. It shows the design and the selected stop of the designer's model and
// turns mouse and keys into the model's edits: a click on the strip adds a stop in the colour found
// there, a drag moves a stop, Delete removes the selected one (never the last), Left/Right select,
// Shift+Left/Right move by 0.01, Insert adds one after the selected; a double-click on a handle
// and Enter ask for the colour dialog.
#pragma once

#include "mainwindow/core/DesignModel.h"
#include "mainwindow/core/StopArithmetic.h"
#include "markup/GradientDesign.h"

#include <QWidget>

#include <cstddef>

namespace mainwindow {

// "#RRGGBB", as the designer shows and reads a stop's colour.
QString colourText(markup::Rgb colour);

class StopBar : public QWidget {
    Q_OBJECT
public:
    // Pixels around the strip, so the end handles are whole.
    static constexpr int kMargin = 8;
    static constexpr int kStripHeight = 26;
    static constexpr int kHandleHeight = 14;
    // How far from a handle's centre a click still takes that handle.
    static constexpr int kReach = 6;

    // The model outlives the bar.
    explicit StopBar(core::DesignModel& model, QWidget* parent = nullptr);

    const markup::GradientDesign& design() const { return model_.design(); }
    std::size_t selected() const { return model_.selected(); }
    void select(std::size_t index);
    // The selected stop to `position` (clamped to 0..1), past any stop it crosses, as a drag
    // moves it.
    void moveSelectedTo(double position);
    // Removes the selected stop unless it is the last; the one before it is selected next.
    void removeSelected();

    // The strip's pixels in the widget's coordinates.
    core::StripGeometry strip() const;
    // Where the selected stop's handle is drawn, in the widget's coordinates.
    QRect handleRect(std::size_t index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After every change of the design made in the bar.
    void designChanged();
    void selectionChanged();
    // A double-click on a handle or Enter: the user wants to choose the selected stop's colour.
    void colourRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void edited();

    core::DesignModel& model_;
    bool dragging_ = false;
};

}  // namespace mainwindow
