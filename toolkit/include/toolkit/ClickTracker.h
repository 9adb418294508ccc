// A click as labels and picture boxes take it: the left button pressed and released inside the
// control's rectangle, wherever the pointer went in between.
#pragma once

#include "toolkit/Handler.h"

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

    // What a control's press and release handlers do with the tracker: a left-button event is
    // taken, and a release that completes a click runs `click` as a handler. False for any other
    // button, which the control hands to its base class.
    bool takePress(QMouseEvent* event, const QRect& area) {
        if (!press(*event, area)) {
            return false;
        }
        event->accept();
        return true;
    }
    template <typename Click>
    bool takeRelease(QMouseEvent* event, const QRect& area, Click click) {
        bool clicked = false;
        if (!release(*event, area, clicked)) {
            return false;
        }
        event->accept();
        if (clicked) {
            runHandler(click);
        }
        return true;
    }

private:
    bool pressedInside_ = false;
};

}  // namespace tk
