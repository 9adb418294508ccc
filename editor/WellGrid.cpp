// The wells of one palette of the colour dialog, walked by the arrow keys.
#include "editor/WellGrid.h"

#include "editor/ColourWell.h"
#include "editor/core/GridStep.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace editor {
namespace {

std::optional<GridKey> gridKeyOf(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Left:
            return GridKey::Left;
        case Qt::Key_Right:
            return GridKey::Right;
        case Qt::Key_Up:
            return GridKey::Up;
        case Qt::Key_Down:
            return GridKey::Down;
        case Qt::Key_Home:
            return GridKey::Home;
        case Qt::Key_End:
            return GridKey::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

WellGrid::WellGrid(int rows, int columns, QWidget* parent)
    : QWidget(parent),
      rows_(rows),
      columns_(columns),
      layout_(new QGridLayout(this)),
      wells_(static_cast<std::size_t>(rows * columns), nullptr) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(2);
    // Not a Tab stop of its own: the caption's shortcut and a click between the wells reach the
    // well chosen last through it.
    setFocusPolicy(Qt::ClickFocus);
}

void WellGrid::place(ColourWell* well, int row, int column) {
    wells_[static_cast<std::size_t>(row * columns_ + column)] = well;
    layout_->addWidget(well, row, column);
    well->installEventFilter(this);
    if (tabStop_ == nullptr) {
        makeTabStop(well);
    } else {
        // A click still gives the well the focus; only Tab passes it by.
        well->setFocusPolicy(Qt::ClickFocus);
    }
}

ColourWell* WellGrid::wellAt(int row, int column) const {
    return wells_.at(static_cast<std::size_t>(row * columns_ + column));
}

void WellGrid::makeTabStop(ColourWell* well) {
    if (tabStop_ != nullptr) {
        tabStop_->setFocusPolicy(Qt::ClickFocus);
    }
    tabStop_ = well;
    well->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(well);
}

bool WellGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* well = qobject_cast<ColourWell*>(watched);
    if (well == nullptr) {
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        makeTabStop(well);
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const std::optional<GridKey> key = gridKeyOf(*static_cast<QKeyEvent*>(event));
    if (!key) {
        return false;
    }
    const auto at =
        static_cast<int>(std::find(wells_.begin(), wells_.end(), well) - wells_.begin());
    GridCell to = stepInGrid({at / columns_, at % columns_}, *key, rows_, columns_);
    // The places left empty end the last row: a key that lands there takes the row's last well.
    while (wellAt(to.row, to.column) == nullptr) {
        --to.column;
    }
    wellAt(to.row, to.column)->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace editor
