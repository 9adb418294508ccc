/*
 * Holds a gradient design together with the index of its selected stop. Edits that can shift the
 * stops also renew the index, so the selection stays on a stop.
 */
#include "mainwindow/core/DesignModel.h"

#include <algorithm>

#include "mainwindow/core/StopArithmetic.h"

namespace mainwindow::core {

DesignModel::DesignModel() {
    design_.stops = {{0, {}}, {1, {255, 255, 255}}};
}

bool DesignModel::setDesign(const markup::GradientDesign& design) {
    if (design.stops.empty()) {
        return false;
    }
    design_ = design;
    // With stop 4 selected, a new design of 3 stops selects index 2.
    selected_ = std::min(selected_, design_.stops.size() - 1);
    return true;
}

bool DesignModel::select(std::size_t index) {
    if (index >= design_.stops.size() || index == selected_) {
        return false;
    }
    selected_ = index;
    return true;
}

void DesignModel::moveSelectedTo(double position) {
    // The stop's index can change as it moves, so the selection follows it.
    selected_ = moveStop(design_.stops, selected_, position);
}

bool DesignModel::removeSelected() {
    if (!removeStop(design_.stops, selected_)) {
        return false;
    }
    // The stop before the removed one is selected, or the new first one.
    selected_ = selected_ > 0 ? selected_ - 1 : 0;
    return true;
}

bool DesignModel::addStop(double position, markup::Rgb colour) {
    // The qualifier is needed because the member of the same name hides the free function.
    const auto added = core::addStop(design_.stops, position, colour);
    if (added) {
        selected_ = *added;
    }
    return added.has_value();
}

bool DesignModel::insertAfterSelected() {
    const auto added = insertAfter(design_, selected_);
    if (added) {
        selected_ = *added;
    }
    return added.has_value();
}

void DesignModel::reverse() {
    selected_ = reverseStops(design_.stops, selected_);
}

void DesignModel::spreadEvenly() {
    core::spreadEvenly(design_.stops);
}

}  // namespace mainwindow::core
