// One result at a time, a whole input or one line of it with --per-line, from its bytes to the
// output sink: checked first (a NUL a JASS string cannot hold, a long text that is not UTF-8 or
// is over the budget on its own), then made by the step that fits it: a long text built in
// pieces, a line of a list written straight from its bytes, or anything else through the text's
// UTF-16 units. The last two check the UTF-8 as they convert it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/DirectLines.h"
#include "cli/LongTextBuild.h"
#include "cli/OutputBuffer.h"
#include "cli/ResultContext.h"
#include "cli/Utf16Result.h"

namespace cli {

class ResultWriter {
public:
    ResultWriter(const Options& options, ColouringRequest request,
                 std::optional<markup::Gradient> gradient, OutputSink& sink, std::FILE* errors);
    // Its steps hold the context by reference.
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;

    // The text of one result, where it starts in the input, and what follows it in the output.
    // Nothing of a result that fails its checks is written. Defined here, with the checks and
    // the direct line, so that it is inlined into the reading of the lines: a call of its own for
    // each line of a list took a twentieth of a list build's time.
    ExitStatus take(std::string_view bytes, std::size_t offset, std::string_view after) {
        ++context_.results;
        // Checked before anything of the result is written: a long text goes out in pieces.
        if (const ExitStatus status = check(bytes, offset); status != ExitStatus::Success) {
            return status;
        }
        if (longText_.takes(bytes)) {
            return buildLongText(bytes, after);
        }
        if (directLines_) {
            return writeDirectLine(bytes, offset, after);
        }
        return utf16_.take(bytes, offset, after);
    }

private:
    ResultContext context_;
    LongTextBuild longText_;
    Utf16Result utf16_;
    // The lines of a list build, which are most of the work of a large input.
    std::optional<DirectLines> directLines_;
    // A line of a list before it is written as a literal.
    OutputBuffer line_;
    std::string literalText_;

    ExitStatus check(std::string_view bytes, std::size_t offset) const {
        if (context_.options.literal == markup::ScriptLanguage::Jass) {
            if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
                return refuseNul(offset + nul);
            }
        }
        // Each byte is checked once, by the step that reads it first: a long text here, since
        // it is built in pieces after this; anything else as it is converted, which writes
        // nothing of a result that is not UTF-8. A pass of its own would slow a list by a fifth.
        return longText_.takes(bytes) ? checkLongText(bytes, offset) : ExitStatus::Success;
    }

    ExitStatus writeDirectLine(std::string_view bytes, std::size_t offset, std::string_view after) {
        OutputBuffer& into = context_.options.literal ? line_ : context_.sink.buffer();
        line_.clear();
        if (!directLines_->append(bytes, into)) {
            return invalidLine(bytes, offset);
        }
        if (context_.options.literal) {
            if (const ExitStatus status = context_.appendLiteral(line_.view(), literalText_);
                status != ExitStatus::Success) {
                return status;
            }
        }
        context_.sink.appendFew(after);
        return context_.sink.flushWhenFull();
    }

    ExitStatus buildLongText(std::string_view bytes, std::string_view after);
    ExitStatus refuseNul(std::size_t offset) const;
    ExitStatus checkLongText(std::string_view bytes, std::size_t offset) const;
    ExitStatus invalidLine(std::string_view bytes, std::size_t offset) const;
};

}  // namespace cli
