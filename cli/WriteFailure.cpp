#include "cli/WriteFailure.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace cli {

std::string writeFailureReason() {
    int error = errno;
#ifdef _WIN32
    // The C runtime keeps the system's own error of the failed write in _doserrno.
    if (error == EINVAL && (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_PIPE_NOT_CONNECTED)) {
        error = EPIPE;
    }
#endif
    return std::strerror(error);
}

}  // namespace cli
