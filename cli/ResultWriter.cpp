/*
 * Sets up the writers of results around one shared context, and checks a long text before it is
 * built. The context takes over the request and gradient and is constructed first, because the
 * long-text and UTF-16 writers are made from it.
 */
#include "cli/ResultWriter.h"

#include <string>
#include <utility>

#include "cli/Utf8.h"

namespace cli {

namespace {

// A line of a list that is built, written whole and not fitted.
bool takesDirectLines(const Options& options, const ColouringRequest& request) {
    return options.action == Action::Build && options.perLine && !options.preview &&
           !request.maxBytes && !options.split;
}

}  // namespace

ResultWriter::ResultWriter(const Options& options, ColouringRequest request,
                           std::optional<markup::Gradient> gradient, OutputSink& sink,
                           std::FILE* errors)
    : context_{options, std::move(request), std::move(gradient), sink, errors},
      longText_(context_),
      utf16_(context_) {
    // Reads the context's request, as the parameter has been moved from. Direct lines are for
    // builds only, which is when requestFor makes the gradient dereferenced here.
    if (takesDirectLines(options, context_.request)) {
        directLines_.emplace(*context_.gradient, context_.request.form, context_.request.skipSpace);
    }
}

// The ending is added only after a successful build, and the sink then gets its chance to flush.
ExitStatus ResultWriter::buildLongText(std::string_view bytes, std::string_view after) {
    if (const ExitStatus status = longText_.build(bytes); status != ExitStatus::Success) {
        return status;
    }
    context_.sink.append(after);
    return context_.sink.flushWhenFull();
}

ExitStatus ResultWriter::refuseNul(std::size_t offset) const {
    return context_.cannotHold("the input has a NUL byte at offset " + std::to_string(offset) +
                               ", which a JASS string cannot hold");
}

ExitStatus ResultWriter::checkLongText(std::string_view bytes, std::size_t offset) const {
    if (const auto bad = countUtf8(bytes).invalidAt) {
        // The index found is relative to these bytes: a text starting at offset 100 with a bad
        // byte at index 5 is reported at 105.
        return context_.invalidUtf8(offset + *bad);
    }
    if (longText_.cannotFit(bytes)) {
        return context_.overBudgetFor(
            "the text alone takes " + std::to_string(bytes.size()) + " bytes, over the limit of " +
            std::to_string(*context_.request.maxBytes) + ", so no form fits");
    }
    return ExitStatus::Success;
}

// Call only with bytes known to be invalid: invalidAt is dereferenced without a check.
ExitStatus ResultWriter::invalidLine(std::string_view bytes, std::size_t offset) const {
    return context_.invalidUtf8(offset + *countUtf8(bytes).invalidAt);
}

}  // namespace cli
