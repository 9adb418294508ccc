/*
 * Writes the gathered output to its stream and reports a failed write once, after which each flush
 * fails at once.
 */
#include "cli/OutputSink.h"

#include "cli/ProgramMessages.h"
#include "cli/WriteFailure.h"

namespace cli {

ExitStatus OutputSink::flush() {
    if (failed_) {
        return ExitStatus::InputOutput;
    }
    // Kept because clearing the buffer loses the byte endWithBreak looks at.
    if (!buffer_.empty()) {
        lastWritten_ = buffer_.back();
    }
    if ((!buffer_.empty() &&
         std::fwrite(buffer_.view().data(), 1, buffer_.size(), output_) != buffer_.size()) ||
        std::fflush(output_) != 0) {
        report(errors_, "cannot write the output: " + writeFailureReason());
        failed_ = true;
        return ExitStatus::InputOutput;
    }
    buffer_.clear();
    return ExitStatus::Success;
}

ExitStatus OutputSink::endWithBreak() {
    // After a final CR a lone LF would read as one CRLF break, so "a\r" becomes "a\r\r\n".
    const bool endsInCr = buffer_.empty() ? lastWritten_ == '\r' : buffer_.back() == '\r';
    buffer_.append(endsInCr ? "\r\n" : "\n");
    return flush();
}

}  // namespace cli
