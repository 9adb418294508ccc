// --design FILE: a gradient design saved by the window's Gradient Designer, read into the
// options the designer's command line would give, so that the program writes what its Build
// writes.
#pragma once

#include <string>

#include "cli/Options.h"

namespace cli {

// Empty, the options set from the design; otherwise the message and the options unchanged.
std::string takeDesignFile(const std::string& path, Options& options);

}  // namespace cli
