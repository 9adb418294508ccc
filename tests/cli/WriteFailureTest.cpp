// The reason given when the output cannot be written.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "cli/WriteFailure.h"

namespace {

// A write into a pipe whose reader has gone away, through the C runtime as the program writes.
TEST(WriteFailureTest, AReaderThatHasGoneAwayIsABrokenPipe) {
    int ends[2];
#ifdef _WIN32
    ASSERT_EQ(_pipe(ends, 4096, _O_BINARY), 0);
    _close(ends[0]);
    std::FILE* output = _fdopen(ends[1], "wb");
#else
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    std::FILE* output = fdopen(ends[1], "wb");
    // The program ignores SIGPIPE, so that the write fails instead of ending it.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
#endif
    ASSERT_NE(output, nullptr);
    const bool failed = std::fwrite("abc\n", 1, 4, output) != 4 || std::fflush(output) != 0;
    const std::string reason = cli::writeFailureReason();
#ifndef _WIN32
    std::signal(SIGPIPE, previous);
#endif
    std::fclose(output);
    EXPECT_TRUE(failed);
    EXPECT_EQ(reason, "Broken pipe");
}

// Other failures keep the C runtime's own reason.
TEST(WriteFailureTest, OtherFailuresKeepTheirReason) {
    errno = ENOSPC;
    EXPECT_EQ(cli::writeFailureReason(), "No space left on device");
}

#ifdef _WIN32
// Windows names a pipe whose reader has gone ERROR_NO_DATA, which the C runtime turns into
// EINVAL; a real EINVAL is told as it is.
TEST(WriteFailureTest, WindowsPipeErrorsAreBrokenPipesAndNothingElseIs) {
    const struct {
        unsigned long system;
        const char* reason;
    } rows[] = {
        {ERROR_NO_DATA, "Broken pipe"},
        {ERROR_PIPE_NOT_CONNECTED, "Broken pipe"},
        {ERROR_INVALID_PARAMETER, "Invalid argument"},
    };
    for (const auto& row : rows) {
        _doserrno = row.system;
        errno = EINVAL;
        EXPECT_EQ(cli::writeFailureReason(), row.reason) << "system error " << row.system;
    }
}
#endif

}  // namespace
