// The input of tintwright-cli, from its arguments, a file or standard input, cut into the results
// the program writes: the whole input as one, or each line with --per-line. A whole input read
// from a file or a stream loses one final line break: its result is written with a line break of
// its own. A text longer than longestText() is refused before it is held.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/ExitStatus.h"
#include "cli/LineSplitter.h"
#include "cli/Options.h"
#include "cli/OutputSink.h"
#include "cli/ResultWriter.h"

namespace cli {

class InputResults {
public:
    InputResults(const Options& options, ResultWriter& writer, OutputSink& sink, std::FILE* errors);

    // Room for a whole input of `bytes`, when it is known before reading.
    void expect(std::size_t bytes);

    // The next bytes of the input; with --per-line, each line they end is taken at once.
    ExitStatus push(std::string_view chunk);

    // The end of the input: the last line, or the whole input, is taken, and the output written.
    ExitStatus finish(bool fromStream);

    // Writes what is gathered; after a failure that is the lines before the failing one.
    ExitStatus done();

private:
    bool perLine_;
    // A whole result ends with a line break of its own, except a table or JSON, which end in one.
    bool endsWithBreak_;
    ResultWriter& writer_;
    OutputSink& sink_;
    std::FILE* errors_;
    std::size_t longest_;
    LineSplitter splitter_;
    std::string whole_;
    std::size_t lines_ = 0;
    ExitStatus status_ = ExitStatus::Success;

    void take(const Line& line);
    ExitStatus tooLong(const std::string& what);
};

// Reads the input the options name into `results` and finishes it: the words, the file, or
// `input`. A failed read is told and ends with nothing more written.
ExitStatus readInput(const Options& options, std::FILE* input, std::FILE* errors,
                     InputResults& results);

}  // namespace cli
