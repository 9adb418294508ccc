// A click as labels and picture boxes take it: the left button pressed and released inside the
// control's rectangle, wherever the pointer went in between.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace tk {

class ClickTracker {
public:
    // Both return false for any other button, so the control passes the event on.
    bool press(const QMouseEvent& event, const QRect& area) {
        if (event.button() != Qt::LeftButton) {
            return false;
        }
        pressedInside_ = area.contains(event.position().toPoint());
        return true;
    }
    // clicked is set when the release completes a click.
    bool release(const QMouseEvent& event, const QRect& area, bool& clicked) {
        if (event.button() != Qt::LeftButton) {
            return false;
        }
        clicked = pressedInside_ && area.contains(event.position().toPoint());
        pressedInside_ = false;
        return true;
    }

private:
    bool pressedInside_ = false;
};

}  // namespace tk
