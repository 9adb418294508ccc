#include "toolkit/Button.h"

#include "toolkit/Handler.h"

namespace tk {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // No button of a form is its default or cancel button: Enter elsewhere presses nothing.
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { runHandler([this] { emit Click(); }); });
}

}  // namespace tk
