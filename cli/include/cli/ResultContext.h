// What every step of one result shares: the options, the request and gradient they made, the
// output sink and the error stream, and the messages about a result (which, with --per-line,
// name the line they are about).
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Colouring.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/OutputSink.h"

namespace cli {

struct ResultContext {
    const Options& options;
    const ColouringRequest request;
    // The gradient of a build; none for --strip and --decode.
    const std::optional<markup::Gradient> gradient;
    OutputSink& sink;
    std::FILE* errors;
    // The results taken so far, the one being made included.
    std::size_t results = 0;

    // What a message about the result starts with: the line it is about, with --per-line.
    std::string whereInInput() const;

    // A message about the result, after where it is.
    void tell(const std::string& message) const;

    ExitStatus overBudgetFor(const std::string& problem) const;
    ExitStatus cannotHold(const std::string& problem) const;
    ExitStatus invalidUtf8(std::size_t offset) const;

    // The markup of a whole result as the literal asked for, appended to the sink; `scratch`
    // holds the literal on its way.
    ExitStatus appendLiteral(std::string_view markup, std::string& scratch) const;
};

}  // namespace cli
