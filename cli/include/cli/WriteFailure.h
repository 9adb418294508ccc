// Why a write to an output stream has just failed, in the words of strerror, for the message
// "cannot write the output: <reason>".
#pragma once

#include <string>

namespace cli {

// The reason of the failed write errno tells. A reader that has gone away is "Broken pipe" on
// every system: on Windows the C runtime has no errno for the pipe the system calls closing
// (ERROR_NO_DATA) or, under Wine, not connected, and would say "Invalid argument".
std::string writeFailureReason();

}  // namespace cli
