// The program's resources (its icon and the font its layout is drawn for) live in this static
// library, where nothing refers to their registration: they are registered by hand, once, before
// the first use.
#pragma once

namespace mainwindow {

void registerProgramResources();

}  // namespace mainwindow
