#include "editor/DialogCustomColours.h"

#include <qpa/qplatformdialoghelper.h>
#include <QColorDialog>
#include <QPushButton>

#include <algorithm>

namespace editor {
namespace {

// The custom wells lie in two rows and eight columns, numbered down each column first.
constexpr int kWellRows = 2;

}  // namespace

void showCustomColours(const CustomColours& colours) {
    std::copy(colours.begin(), colours.end(), QColorDialogOptions::customColors());
}

CustomColours shownCustomColours() {
    CustomColours colours{};
    const QRgb* shown = QColorDialogOptions::customColors();
    std::copy(shown, shown + colours.size(), colours.begin());
    return colours;
}

// The add button and the custom wells are told apart from the dialog's other buttons and its
// standard wells by what Qt connected them to.
CustomColourAdding::CustomColourAdding(QColorDialog* dialog) : dialog_(dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (QObject::disconnect(button, SIGNAL(clicked()), dialog, SLOT(_q_addCustom()))) {
            connect(button, SIGNAL(clicked()), this, SLOT(add()));
        }
    }
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        if (child->metaObject()->indexOfSignal("currentChanged(int,int)") >= 0 &&
            QObject::disconnect(child, SIGNAL(currentChanged(int, int)), dialog,
                                SLOT(_q_nextCustom(int, int)))) {
            connect(child, SIGNAL(currentChanged(int, int)), this, SLOT(chooseWell(int, int)));
            wells_ = child;
        }
    }
}

void CustomColourAdding::add() {
    QColorDialogOptions::customColors()[next_] = dialog_->currentColor().rgb();
    if (wells_ != nullptr) {
        wells_->update();
    }
    next_ = (next_ + 1) % static_cast<int>(CustomColours{}.size());
}

void CustomColourAdding::chooseWell(int row, int column) {
    next_ = row + kWellRows * column;
}

}  // namespace editor
