// The designer's Build of a design that is the window's own gradient, made the way Build It makes
// it. Two stops at 0 and 1 in rgb with no steps and no writing option step each channel from the
// first stop by (last - first) / n, as the window's gradient does, so the window's planner, which
// codes a long text in runs of one colour instead of a code at a time, writes the very bytes the
// design writes.
#pragma once

#include <optional>
#include <string_view>

#include "mainwindow/core/WindowBuilders.h"
#include "markup/GradientDesign.h"

namespace mainwindow::core {

// The classic build of `design` for `text` as the window builds it, or nullopt for a design the
// window's gradient does not cover. The build points into `text`, which must outlive it.
std::optional<WindowBuild> windowBuildOf(const markup::GradientDesign& design,
                                         std::u16string_view text);

}  // namespace mainwindow::core
