#include "editor/DialogCentring.h"

#include "editor/core/Centring.h"
#include "toolkit/Screen.h"

#include <QEvent>

namespace editor {
namespace {

// A QRect's right and bottom are its last pixel; an outer rectangle's lie one past it.
OuterRect outerRectOf(const QRect& frame) {
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

ScreenMetricsTwips screenMetricsTwips() {
    const tk::ScreenMetrics screen = tk::screenMetrics();
    return {static_cast<double>(screen.widthTwips), static_cast<double>(screen.heightTwips),
            screen.twipsPerPixelX, screen.twipsPerPixelY};
}

}  // namespace

DialogCentring::DialogCentring(QWidget* dialog, QWidget* owner, std::int16_t centreFlag)
    : dialog_(dialog), owner_(owner), centreFlag_(centreFlag) {
    dialog->installEventFilter(this);
}

bool DialogCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dialog_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        dialog_->removeEventFilter(this);
        moveIntoPlace();
    }
    return false;
}

void DialogCentring::moveIntoPlace() {
    const OuterRect dialog = outerRectOf(dialog_->frameGeometry());
    // Without an owner there is nothing to centre over, and the screen is the one place left.
    const ScreenPoint corner =
        centreFlag_ == -1 && owner_ != nullptr
            ? centreOverOwner(outerRectOf(owner_->window()->frameGeometry()), dialog)
            : centreOnScreen(screenMetricsTwips(), dialog);
    // For a window, move() places the outer frame's top-left corner.
    dialog_->move(corner.x, corner.y);
}

}  // namespace editor
