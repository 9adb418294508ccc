// A window build written straight into the storage of the QString that holds it, which is never
// filled before: no copy of the units in between. Build It, its HTML form and the designer's
// Build of the window's own gradient take their output this way.
#pragma once

#include "mainwindow/core/WindowBuilders.h"

#include <QString>

namespace mainwindow {

// A string of that length that cannot be had gives the empty result a build that fails gives.
QString stringOfBuild(const core::WindowBuild& build);

}  // namespace mainwindow
