// The design the Gradient Designer edits, held apart from the widgets that show it: the gradient
// with its options and the selected stop. The stop bar paints it and turns the mouse and keys into
// its edits, the designer's fields read and change it, and what it holds is what Build builds.
// Every edit keeps the stops in order of position and at least one of them, and the selection on
// a stop that exists.
#pragma once

#include <cstddef>

#include "markup/Colour.h"
#include "markup/GradientDesign.h"

namespace mainwindow::core {

class DesignModel {
public:
    // Black at 0 and white at 1, the first selected.
    DesignModel();

    const markup::GradientDesign& design() const { return design_; }
    std::size_t selected() const { return selected_; }

    // Replaces the whole design; the selection stays where it was when that stop still exists,
    // and goes to the last one otherwise. A design without stops is refused, changing nothing.
    bool setDesign(const markup::GradientDesign& design);
    // False, changing nothing, for an index past the stops or the one already selected.
    bool select(std::size_t index);

    // The edits of the stops, each leaving the edited stop selected wherever it ended up:
    // the selected stop moved to `position` (clamped to 0..1), past any stop it crosses;
    void moveSelectedTo(double position);
    // the selected stop removed unless it is the last, the one before it selected next;
    bool removeSelected();
    // a stop added at `position` in `colour`, or a new stop halfway after the selected one in the
    // colour found there; false when the design holds the most stops it may.
    bool addStop(double position, markup::Rgb colour);
    bool insertAfterSelected();
    // every position p to 1 - p, the order turned round;
    void reverse();
    // the stops at even distances from 0 to 1, in their order.
    void spreadEvenly();

private:
    markup::GradientDesign design_;
    std::size_t selected_ = 0;
};

}  // namespace mainwindow::core
