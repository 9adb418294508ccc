// The exit statuses of tintwright-cli, one per kind of failure, so that scripts can tell them
// apart.
#pragma once

namespace cli {

enum class ExitStatus : int {
    Success = 0,
    // The input or output could not be read or written (a missing file, a full disk, a closed
    // pipe, which ends the program here rather than by SIGPIPE), or there is not the memory for
    // the text (see TextLimit.h).
    InputOutput = 1,
    // An unknown option, a bad option value or a colour that cannot be read.
    Usage = 2,
    // The input is not UTF-8.
    InvalidUtf8 = 3,
    // The result is longer than --max-bytes allows, and --fit was not given or could not help.
    OverBudget = 4,
};

constexpr int toInt(ExitStatus status) {
    return static_cast<int>(status);
}

}  // namespace cli
