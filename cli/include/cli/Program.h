// The work of tintwright-cli once its arguments are read: takes the text from the arguments, a
// file or standard input, builds, strips or decodes it, and writes one result (or one per line)
// to standard output; errors go to standard error and choose the exit status.
#pragma once

#include <cstdio>
#include <optional>

#include "cli/Colouring.h"

#include "cli/ExitStatus.h"
#include "cli/Options.h"

namespace cli {

// Reads `input` when the options name neither words nor a file. Nothing is written to `output`
// for an input that fails, except with --per-line, where the lines before the failing one have
// already been written.
ExitStatus runProgram(const Options& options, std::FILE* input, std::FILE* output,
                      std::FILE* errors);

// The request and gradient a build with `options` colours with, checked as a build checks them;
// nullopt after a message on `errors` when the options describe none.
struct BuildColouring {
    ColouringRequest request;
    markup::Gradient gradient;
};
std::optional<BuildColouring> buildColouringFor(const Options& options, std::FILE* errors);

}  // namespace cli
