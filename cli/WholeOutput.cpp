/*
 * Writes a text in one call and turns a failure into a message and a status.
 */
#include "cli/WholeOutput.h"

#include "cli/ProgramMessages.h"
#include "cli/WriteFailure.h"

namespace cli {

ExitStatus writeWhole(std::FILE* output, std::FILE* errors, std::string_view text) {
    // Buffered bytes may fail only at the flush.
    if (std::fwrite(text.data(), 1, text.size(), output) != text.size() ||
        std::fflush(output) != 0) {
        report(errors, "cannot write the output: " + writeFailureReason());
        return ExitStatus::InputOutput;
    }
    return ExitStatus::Success;
}

}  // namespace cli
