// --design FILE: a gradient design saved by the window's Gradient Designer, read into the
// options the designer's command line would give, so that the program writes what its Build
// writes.
#pragma once

#include <string>

#include "cli/ExitStatus.h"
#include "cli/Options.h"

namespace cli {

// Success and the options set from the design; otherwise InputOutput for a file that cannot be
// read or Usage for one that is not a design, the message, and the options unchanged.
struct DesignTaken {
    ExitStatus status = ExitStatus::Success;
    std::string problem;
};
DesignTaken takeDesignFile(const std::string& path, Options& options);

}  // namespace cli
