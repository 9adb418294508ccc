/*
 * Pairs each kind of failure with its message and exit status, and puts finished markup into the
 * sink as a script literal.
 */
#include "cli/ResultContext.h"

#include "cli/ProgramMessages.h"
#include "markup/ScriptLiteral.h"

namespace cli {

// The running count of results serves as the line number, so it must already include the current
// line.
std::string ResultContext::whereInInput() const {
    return options.perLine ? "line " + std::to_string(results) + ": " : "";
}

void ResultContext::tell(const std::string& message) const {
    report(errors, whereInInput() + message);
}

ExitStatus ResultContext::overBudgetFor(const std::string& problem) const {
    tell(problem);
    return ExitStatus::OverBudget;
}

ExitStatus ResultContext::cannotHold(const std::string& problem) const {
    tell(problem);
    return ExitStatus::Usage;
}

ExitStatus ResultContext::invalidUtf8(std::size_t offset) const {
    // Reported without the line prefix, as the offset itself places the byte.
    report(errors, "the input is not UTF-8: invalid byte at offset " + std::to_string(offset));
    return ExitStatus::InvalidUtf8;
}

ExitStatus ResultContext::appendLiteral(std::string_view markup, std::string& scratch) const {
    markup::ScriptLiteralWriter literal(*options.literal);
    scratch.clear();
    // The literal is gathered in scratch first, so a refused one leaves nothing in the sink.
    if (!literal.add(markup, scratch)) {
        return cannotHold(literal.problem());
    }
    literal.finish(scratch);
    sink.append(scratch);
    return ExitStatus::Success;
}

}  // namespace cli
