// Where every result of tintwright-cli goes: the output gathered in one buffer and written to its
// stream in pieces of about kFlushBytes, so that a large result never waits whole in memory. A
// write that fails is told once on the error stream; nothing is written after it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "cli/ExitStatus.h"
#include "cli/OutputBuffer.h"

namespace cli {

class OutputSink {
public:
    static constexpr std::size_t kFlushBytes = 256 * 1024;

    OutputSink(std::FILE* output, std::FILE* errors, std::size_t flushBytes = kFlushBytes)
        : output_(output), errors_(errors), flushBytes_(flushBytes) {}

    // The buffer itself, for the writers that write in place.
    OutputBuffer& buffer() { return buffer_; }

    void append(std::string_view bytes) { buffer_.append(bytes); }
    void appendFew(std::string_view bytes) { buffer_.appendFew(bytes); }

    // Writes what is gathered once it reaches the flush threshold.
    ExitStatus flushWhenFull() {
        return buffer_.size() >= flushBytes_ ? flush() : ExitStatus::Success;
    }

    // Writes what is gathered, and flushes the stream. InputOutput from the first failure on.
    ExitStatus flush();

    // The program's own line break after a whole result, then a flush: CR LF after a result that
    // ends in CR, so that the CR stays part of the result when the output is read back, where one
    // final break (LF or CR LF) is not part of the text.
    ExitStatus endWithBreak();

private:
    std::FILE* output_;
    std::FILE* errors_;
    std::size_t flushBytes_;
    OutputBuffer buffer_;
    // The last byte of what has been written.
    char lastWritten_ = '\0';
    bool failed_ = false;
};

}  // namespace cli
