// The window's build as a QString, written straight into the string's own storage.
#pragma once

#include "markup/WindowBuilders.h"

#include <QString>

namespace mainwindow {

// The string is never filled before it is written: no copy of the units in between. A string of
// the build's length that cannot be had gives the empty result a build that fails gives.
QString stringOfBuild(const markup::WindowBuild& build);

}  // namespace mainwindow
