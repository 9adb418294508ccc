#include "cli/Program.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/ColourArgument.h"
#include "cli/Colouring.h"
#include "cli/DirectLines.h"
#include "cli/LineSplitter.h"
#include "cli/Platform.h"
#include "cli/RunListing.h"
#include "cli/TerminalPreview.h"
#include "cli/Utf8.h"
#include "markup/GameReader.h"
#include "markup/HtmlReader.h"

namespace cli {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
// Output is gathered and written in pieces of about this size.
constexpr std::size_t kFlushBytes = 256 * 1024;

void report(std::FILE* errors, const std::string& message) {
    std::fprintf(errors, "tintwright-cli: %s\n", message.c_str());
}

// The text of every piece of a reading, breaks as written.
std::u16string drawnText(const markup::GameReading& reading, std::u16string_view text) {
    std::u16string drawn;
    for (const markup::DrawnPiece& piece : reading.pieces) {
        drawn.append(text.substr(piece.begin, piece.length));
    }
    return drawn;
}

// One result at a time: a whole input, or one line of it with --per-line.
class Worker {
public:
    Worker(const Options& options, ColouringRequest request,
           std::optional<markup::Gradient> gradient, std::FILE* output, std::FILE* errors)
        : options_(options),
          request_(std::move(request)),
          gradient_(std::move(gradient)),
          output_(output),
          errors_(errors) {
        if (takesDirectLines()) {
            directLines_.emplace(
                *gradient_,
                request_.form == Form::Html ? markup::CodeForm::Html : markup::CodeForm::Classic,
                request_.skipSpace);
        }
    }

    // The text of one result, where it starts in the input, and what follows it in the output.
    ExitStatus take(std::string_view bytes, std::size_t offset, std::string_view after) {
        ++results_;
        if (directLines_) {
            if (const auto bad = directLines_->append(bytes, out_)) {
                return invalidUtf8(offset + *bad);
            }
            out_.append(after);
            return out_.size() >= kFlushBytes ? flush() : ExitStatus::Success;
        }
        text_.clear();
        if (const auto bad = appendUtf16(bytes, text_)) {
            return invalidUtf8(offset + *bad);
        }
        switch (options_.action) {
            case Action::Strip:
                appendUtf8(options_.html ? drawnText(markup::readHtmlFontTags(text_), text_)
                                         : markup::stripMarkup(text_),
                           out_);
                out_.append(after);
                break;
            case Action::Decode:
                // The break is read with the line, so that it shows as a row of its own.
                appendUtf16(after, text_);
                appendRuns();
                break;
            case Action::Build:
                if (const ExitStatus status = appendBuilt(); status != ExitStatus::Success) {
                    return status;
                }
                out_.append(after);
                break;
        }
        if (out_.size() >= kFlushBytes) {
            return flush();
        }
        return ExitStatus::Success;
    }

    ExitStatus flush() {
        if ((!out_.empty() && std::fwrite(out_.data(), 1, out_.size(), output_) != out_.size()) ||
            std::fflush(output_) != 0) {
            report(errors_, std::string("cannot write the output: ") + std::strerror(errno));
            return ExitStatus::InputOutput;
        }
        out_.clear();
        return ExitStatus::Success;
    }

private:
    const Options& options_;
    const ColouringRequest request_;
    // The gradient of a build; none for --strip and --decode.
    const std::optional<markup::Gradient> gradient_;
    std::FILE* output_;
    std::FILE* errors_;
    // The lines of a list build in the classic or HTML form, which are most of the work of a
    // large input; every other result goes through a colour plan.
    std::optional<DirectLines> directLines_;
    std::u16string text_;
    std::string out_;
    std::size_t results_ = 0;

    bool takesDirectLines() const {
        return options_.action == Action::Build && options_.perLine && !options_.preview &&
               request_.form != Form::Compact && !request_.maxBytes;
    }

    ExitStatus invalidUtf8(std::size_t offset) {
        report(errors_, "the input is not UTF-8: invalid byte at offset " + std::to_string(offset));
        return ExitStatus::InvalidUtf8;
    }

    markup::GameReading read(std::u16string_view text) const {
        return options_.html ? markup::readHtmlFontTags(text) : markup::readGameMarkup(text);
    }

    void appendRuns() {
        const markup::GameReading reading = read(text_);
        if (options_.json) {
            appendRunJson(reading, text_, out_);
        } else {
            appendRunTable(reading, text_, out_);
        }
    }

    ExitStatus appendBuilt() {
        if (options_.perLine && text_.empty()) {
            // An empty line of a list stays empty rather than getting a code around nothing.
            return ExitStatus::Success;
        }
        const Colouring built = colourText(request_, *gradient_, text_);
        if (!built.overBudget.empty()) {
            const std::string where =
                options_.perLine ? "line " + std::to_string(results_) + ": " : "";
            report(errors_, where + built.overBudget);
            return ExitStatus::OverBudget;
        }
        if (options_.preview) {
            appendTerminalPreview(read(built.markup), built.markup, !options_.noColor, out_);
        } else {
            appendUtf8(built.markup, out_);
        }
        return ExitStatus::Success;
    }
};

// A colour argument with an optional position after "@", as in "gold@0.25".
bool addStop(const std::string& argument, std::uint8_t alpha, ColouringRequest& request,
             std::FILE* errors) {
    const std::size_t at = argument.find('@');
    const std::string name = argument.substr(0, at);
    const auto colour = readColourArgument(name, alpha);
    if (!colour) {
        report(errors, "unknown colour \"" + name +
                           "\": use #RRGGBB, RRGGBB, AARRGGBB or a CSS colour name");
        return false;
    }
    request.stops.push_back(*colour);
    if (at == std::string::npos) {
        return true;
    }
    const std::string position = argument.substr(at + 1);
    char* end = nullptr;
    const double value = std::strtod(position.c_str(), &end);
    if (position.empty() || *end != '\0' || !(value >= 0 && value <= 1)) {
        report(errors, "the position in \"" + argument + "\" is not a number from 0 to 1");
        return false;
    }
    request.positions.push_back(value);
    return true;
}

struct Request {
    ColouringRequest colouring;
    std::optional<markup::Gradient> gradient;
};

std::optional<Request> requestFor(const Options& options, std::FILE* errors) {
    Request request;
    ColouringRequest& colouring = request.colouring;
    for (const std::string& argument : options.colours) {
        if (!addStop(argument, options.alpha, colouring, errors)) {
            return std::nullopt;
        }
    }
    if (!colouring.positions.empty() && colouring.positions.size() != colouring.stops.size()) {
        report(errors, "give a position to every colour or to none");
        return std::nullopt;
    }
    colouring.preset = options.preset;
    colouring.presetAlpha = options.alpha;
    colouring.space = options.space;
    colouring.form = options.html ? Form::Html : options.compact ? Form::Compact : Form::Classic;
    colouring.skipSpace = options.skipSpace;
    colouring.toEnd = options.toEnd;
    colouring.maxBytes = options.maxBytes;
    colouring.fit = options.fit;
    if (options.action == Action::Build) {
        GradientOrProblem gradient = gradientFor(colouring);
        if (!gradient.gradient) {
            report(errors, gradient.problem);
            return std::nullopt;
        }
        request.gradient = std::move(gradient.gradient);
    }
    return request;
}

// Feeds the worker the whole input as one result, or line by line. A whole input read from a
// file or a stream loses one final line break: the result is written with a line break of its
// own.
class Feeder {
public:
    Feeder(const Options& options, Worker& worker)
        : perLine_(options.perLine),
          wholeEnding_(options.action == Action::Decode ? "" : "\n"),
          worker_(worker) {}

    ExitStatus push(std::string_view chunk) {
        if (!perLine_) {
            whole_.append(chunk);
            return ExitStatus::Success;
        }
        splitter_.push(chunk, [&](const Line& line) { take(line); });
        return status_;
    }

    ExitStatus finish(bool fromStream) {
        if (perLine_) {
            splitter_.finish([&](const Line& line) { take(line); });
        } else {
            std::string_view text = whole_;
            if (fromStream && text.ends_with('\n')) {
                text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
            }
            status_ = worker_.take(text, 0, wholeEnding_);
        }
        return done();
    }

    // Writes what is gathered; after a failure that is the lines before the failing one.
    ExitStatus done() {
        const ExitStatus written = worker_.flush();
        return status_ != ExitStatus::Success ? status_ : written;
    }

private:
    bool perLine_;
    // What follows a whole result: a line break, except after a table or JSON, which end in one.
    std::string_view wholeEnding_;
    Worker& worker_;
    LineSplitter splitter_;
    std::string whole_;
    ExitStatus status_ = ExitStatus::Success;

    void take(const Line& line) {
        if (status_ == ExitStatus::Success) {
            status_ = worker_.take(line.text, line.offset, line.lineBreak);
        }
    }
};

std::string joinedWords(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text.append(word);
    }
    return text;
}

}  // namespace

ExitStatus runProgram(const Options& options, std::FILE* input, std::FILE* output,
                      std::FILE* errors) {
    const bool fromWords = !options.words.empty() && options.words != std::vector<std::string>{"-"};
    if (fromWords && options.file) {
        report(errors, "give the text either as arguments or with --file, not both");
        return ExitStatus::Usage;
    }
    const auto request = requestFor(options, errors);
    if (!request) {
        return ExitStatus::Usage;
    }
    Worker worker(options, std::move(request->colouring), std::move(request->gradient), output,
                  errors);
    Feeder feeder(options, worker);
    if (fromWords) {
        if (feeder.push(joinedWords(options.words)) != ExitStatus::Success) {
            return feeder.done();
        }
        return feeder.finish(false);
    }

    std::FILE* source = input;
    const std::string name = options.file ? *options.file : "standard input";
    if (options.file) {
        source = openForReading(*options.file);
        if (source == nullptr) {
            report(errors, "cannot read " + name + ": " + std::strerror(errno));
            return ExitStatus::InputOutput;
        }
    }
    std::string chunk(kChunkBytes, '\0');
    ExitStatus status = ExitStatus::Success;
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), source);
        if (got > 0) {
            status = feeder.push(std::string_view(chunk.data(), got));
            if (status != ExitStatus::Success) {
                break;
            }
        }
        if (got < chunk.size()) {
            if (std::ferror(source)) {
                report(errors, "cannot read " + name + ": " + std::strerror(errno));
                status = ExitStatus::InputOutput;
            }
            break;
        }
    }
    if (options.file) {
        std::fclose(source);
    }
    if (status == ExitStatus::InputOutput) {
        return status;
    }
    if (status != ExitStatus::Success) {
        return feeder.done();
    }
    return feeder.finish(true);
}

}  // namespace cli
