/*
 * Loads a gradient design from a file into the command's options. The file is read whole, parsed,
 * and copied over only once both have succeeded, so a failure leaves the options as they were. The
 * design's colours are added after those already there, while its other settings replace the
 * earlier values.
 */
#include "cli/DesignOption.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/Platform.h"
#include "markup/DesignFile.h"

namespace cli {

DesignTaken takeDesignFile(const std::string& path, Options& options) {
    std::FILE* file = openForReading(path);
    if (file == nullptr) {
        return {ExitStatus::InputOutput,
                "cannot read the design " + path + ": " + std::strerror(errno)};
    }
    std::string text;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, read);
    }
    // Asked before fclose, after which the stream may no longer be used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return {ExitStatus::InputOutput, "cannot read the design " + path};
    }
    const markup::DesignReading reading = markup::readDesignFile(text);
    if (!reading.design) {
        return {ExitStatus::Usage, path + ": " + reading.problem};
    }
    // The same words the designer copies as its command line, read as the program reads them.
    const std::vector<std::string> words = markup::commandLineArguments(*reading.design, "");
    const markup::GradientDesign& design = *reading.design;
    // Only the word after each "-c" is taken. The bound leaves room for that word, and "--" ends
    // the options.
    for (std::size_t k = 0; k + 1 < words.size() && words[k] != "--"; ++k) {
        if (words[k] == "-c") {
            options.colours.push_back(words[++k]);
        }
    }
    options.space = design.space;
    options.hue = design.hue;
    options.steps.count = design.steps;
    options.alpha = design.alpha;
    // A design with a step count drops its toEnd setting.
    options.toEnd = design.toEnd && design.steps == 0;
    options.skipSpace = design.skipSpace;
    options.compact = design.compact;
    options.perLine = design.perLine;
    return {};
}

}  // namespace cli
