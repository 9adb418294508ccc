// A short output written at once (the help, the version, what a map command prints): a failure to
// write it is reported and answered as a failure of any output.
#pragma once

#include <cstdio>
#include <string_view>

#include "cli/ExitStatus.h"

namespace cli {

// Writes `text` to `output` and flushes it; on a failure says "cannot write the output: <reason>"
// on `errors` and answers ExitStatus::InputOutput.
ExitStatus writeWhole(std::FILE* output, std::FILE* errors, std::string_view text);

}  // namespace cli
