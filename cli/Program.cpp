#include "cli/Program.h"

#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cli/InputReading.h"
#include "cli/OutputSink.h"
#include "cli/ProgramMessages.h"
#include "cli/RequestFromOptions.h"
#include "cli/ResultWriter.h"

namespace cli {

namespace {

// Options, then the request they make, then the input read into results, each made into the
// one output sink.
ExitStatus run(const Options& options, std::FILE* input, std::FILE* output, std::FILE* errors) {
    const bool fromWords = !options.words.empty() && options.words != std::vector<std::string>{"-"};
    if (fromWords && options.file) {
        report(errors, "give the text either as arguments or with --file, not both");
        return ExitStatus::Usage;
    }
    auto request = requestFor(options, errors);
    if (!request) {
        return ExitStatus::Usage;
    }
    OutputSink sink(output, errors);
    ResultWriter writer(options, std::move(request->colouring), std::move(request->gradient), sink,
                        errors);
    InputResults results(options, writer, sink, errors);
    return readInput(options, input, errors, results);
}

}  // namespace

ExitStatus runProgram(const Options& options, std::FILE* input, std::FILE* output,
                      std::FILE* errors) {
    // Whatever runs out of memory ends the program with a message and status 1, as a text that
    // is too long for it does.
    try {
        return run(options, input, output, errors);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    report(errors, "there is not enough memory for this text");
    return ExitStatus::InputOutput;
}

std::optional<BuildColouring> buildColouringFor(const Options& options, std::FILE* errors) {
    auto request = requestFor(options, errors);
    if (!request || !request->gradient) {
        return std::nullopt;
    }
    return BuildColouring{std::move(request->colouring), std::move(*request->gradient)};
}

}  // namespace cli
