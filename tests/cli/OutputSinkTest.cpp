// The output sink: what it writes and when, the break after a whole result, and a failed write.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli/OutputSink.h"

namespace {

using cli::ExitStatus;

// A pipe with a stream on its writing end; what went through is read after the stream is closed.
// Everything written stays below the pipe's capacity, so no reader needs to run meanwhile.
class Pipe {
public:
    Pipe() {
#ifdef _WIN32
        _pipe(ends_, 65536, _O_BINARY);
        stream_ = _fdopen(ends_[1], "wb");
#else
        if (pipe(ends_) == 0) {
            stream_ = fdopen(ends_[1], "wb");
        }
#endif
    }
    ~Pipe() {
        closeWriting();
        if (ends_[0] >= 0) {
            closeEnd(ends_[0]);
        }
    }

    std::FILE* stream() const {
        return stream_;
    }

    // Everything written so far; the stream is closed.
    std::string written() {
        closeWriting();
        std::string bytes;
        char block[4096];
        for (;;) {
#ifdef _WIN32
            const int got = _read(ends_[0], block, sizeof block);
#else
            const auto got = read(ends_[0], block, sizeof block);
#endif
            if (got <= 0) {
                return bytes;
            }
            bytes.append(block, static_cast<std::size_t>(got));
        }
    }

    // The reader goes away: every later write to the stream fails.
    void closeReading() {
        closeEnd(ends_[0]);
        ends_[0] = -1;
    }

private:
    int ends_[2] = {-1, -1};
    std::FILE* stream_ = nullptr;

    void closeWriting() {
        if (stream_ != nullptr) {
            std::fclose(stream_);
            stream_ = nullptr;
        }
    }
    static void closeEnd(int end) {
#ifdef _WIN32
        _close(end);
#else
        close(end);
#endif
    }
};

// Nothing goes out below the threshold; at it, everything gathered goes out at once, and the
// sink starts again from empty.
TEST(OutputSinkTest, WritesWhatIsGatheredOnlyOnceItReachesTheThreshold) {
    Pipe output;
    Pipe errors;
    ASSERT_NE(output.stream(), nullptr);
    cli::OutputSink sink(output.stream(), errors.stream(), 8);
    sink.append("abc");
    sink.appendFew("de");
    EXPECT_EQ(sink.flushWhenFull(), ExitStatus::Success);
    EXPECT_TRUE(sink.buffer().view() == "abcde");
    sink.append("fgh");
    EXPECT_EQ(sink.flushWhenFull(), ExitStatus::Success);
    EXPECT_TRUE(sink.buffer().empty());
    sink.append("ij");
    EXPECT_EQ(sink.flushWhenFull(), ExitStatus::Success);
    EXPECT_TRUE(sink.buffer().view() == "ij");
    EXPECT_EQ(sink.flush(), ExitStatus::Success);
    EXPECT_TRUE(sink.buffer().empty());
    EXPECT_EQ(output.written(), "abcdefghij");
    EXPECT_EQ(errors.written(), "");
}

// The break after a whole result is CR LF when the result ends in CR, whether that CR is still
// gathered or was written by an earlier flush.
TEST(OutputSinkTest, EndsAResultThatEndsInCrWithCrLf) {
    const struct {
        const char* before;
        bool flushedFirst;
        const char* expected;
    } rows[] = {
        {"text", false, "text\n"},
        {"text\r", false, "text\r\r\n"},
        {"text\r", true, "text\r\r\n"},
        {"te\rxt", true, "te\rxt\n"},
        {"", false, "\n"},
    };
    for (const auto& row : rows) {
        Pipe output;
        Pipe errors;
        cli::OutputSink sink(output.stream(), errors.stream());
        sink.append(row.before);
        if (row.flushedFirst) {
            EXPECT_EQ(sink.flush(), ExitStatus::Success);
        }
        EXPECT_EQ(sink.endWithBreak(), ExitStatus::Success);
        EXPECT_EQ(output.written(), row.expected) << "after \"" << row.before << '"';
    }
}

// A failed write is told once; every flush after it fails without telling again.
TEST(OutputSinkTest, AFailedWriteIsToldOnceAndEveryLaterFlushFails) {
#ifndef _WIN32
    // The program ignores SIGPIPE, so that the write fails instead of ending it.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
#endif
    Pipe output;
    Pipe errors;
    output.closeReading();
    cli::OutputSink sink(output.stream(), errors.stream(), 4);
    sink.append("first");
    EXPECT_EQ(sink.flushWhenFull(), ExitStatus::InputOutput);
    sink.append("second");
    EXPECT_EQ(sink.flushWhenFull(), ExitStatus::InputOutput);
    EXPECT_EQ(sink.endWithBreak(), ExitStatus::InputOutput);
    EXPECT_EQ(sink.flush(), ExitStatus::InputOutput);
#ifndef _WIN32
    std::signal(SIGPIPE, previous);
#endif
    EXPECT_EQ(errors.written(), "tintwright-cli: cannot write the output: Broken pipe\n");
}

}  // namespace
