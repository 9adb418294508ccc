#include "cli/Program.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "cli/ArgumentQuote.h"
#include "cli/Colouring.h"
#include "cli/DecimalArgument.h"
#include "cli/DirectLines.h"
#include "cli/LineSplitter.h"
#include "cli/OutputBuffer.h"
#include "cli/PiecewiseBuild.h"
#include "cli/Platform.h"
#include "cli/RunListing.h"
#include "cli/TerminalPreview.h"
#include "cli/TextLimit.h"
#include "cli/Utf8.h"
#include "cli/WriteFailure.h"
#include "markup/ByteBudget.h"
#include "markup/Characters.h"
#include "markup/ChatLines.h"
#include "markup/ColourNames.h"
#include "markup/Reader.h"
#include "markup/ScriptLiteral.h"
#include "markup/ReadingInParts.h"
#include "markup/Writers.h"

namespace cli {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
// Output is gathered and written in pieces of about this size.
constexpr std::size_t kFlushBytes = 256 * 1024;
// A build of a text longer than this is written in pieces (see PiecewiseBuild.h).
constexpr std::size_t kLongTextBytes = 256 * 1024;

void report(std::FILE* errors, const std::string& message) {
    std::fprintf(errors, "tintwright-cli: %s\n", message.c_str());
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
            directLines_.emplace(*gradient_, request_.form, request_.skipSpace);
        }
    }

    // The text of one result, where it starts in the input, and what follows it in the output.
    ExitStatus take(std::string_view bytes, std::size_t offset, std::string_view after) {
        ++results_;
        // Checked before anything of the result is written: a long text goes out in pieces.
        if (options_.literal == markup::ScriptLanguage::Jass) {
            if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
                return cannotHold("the input has a NUL byte at offset " +
                                  std::to_string(offset + nul) +
                                  ", which a JASS string cannot hold");
            }
        }
        if (cannotFit(bytes)) {
            if (const auto bad = countUtf8(bytes).invalidAt) {
                return invalidUtf8(offset + *bad);
            }
            return overBudgetFor("the text alone takes " + std::to_string(bytes.size()) +
                                 " bytes, over the limit of " + std::to_string(*request_.maxBytes) +
                                 ", so no form fits");
        }
        if (takesInPieces(bytes)) {
            if (const ExitStatus status = buildInPieces(bytes, offset);
                status != ExitStatus::Success) {
                return status;
            }
            out_.append(after);
            return out_.size() >= kFlushBytes ? flush() : ExitStatus::Success;
        }
        if (directLines_) {
            OutputBuffer& into = options_.literal ? line_ : out_;
            line_.clear();
            if (!directLines_->append(bytes, into)) {
                return invalidUtf8(offset + *countUtf8(bytes).invalidAt);
            }
            if (options_.literal) {
                if (const ExitStatus status = appendLiteral(line_.view());
                    status != ExitStatus::Success) {
                    return status;
                }
            }
            out_.appendFew(after);
            return out_.size() >= kFlushBytes ? flush() : ExitStatus::Success;
        }
        text_.clear();
        // Room for the units at once: a string that doubles as it grows holds its old and its
        // new storage together, twice the text's units, at the last doubling.
        text_.reserve(bytes.size() + after.size());
        if (const auto bad = appendUtf16(bytes, text_)) {
            return invalidUtf8(offset + *bad);
        }
        switch (options_.action) {
            case Action::Strip:
                if (const ExitStatus status = appendStripped(); status != ExitStatus::Success) {
                    return status;
                }
                out_.append(after);
                break;
            case Action::Decode:
                // The break is read with the line, so that it shows as a row of its own.
                appendUtf16(after, text_);
                if (const ExitStatus status = appendRuns(); status != ExitStatus::Success) {
                    return status;
                }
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

    // The program's own line break after a whole result: CR LF after a result that ends in CR,
    // so that the CR stays part of the result when the output is read back, where one final
    // break (LF or CR LF) is not part of the text.
    ExitStatus endWithBreak() {
        const bool endsInCr = out_.empty() ? lastWritten_ == '\r' : out_.back() == '\r';
        out_.append(endsInCr ? "\r\n" : "\n");
        return flush();
    }

    // Once a write has failed nothing more is written, and the failure is told once.
    ExitStatus flush() {
        if (writeFailed_) {
            return ExitStatus::InputOutput;
        }
        if (!out_.empty()) {
            lastWritten_ = out_.back();
        }
        if ((!out_.empty() &&
             std::fwrite(out_.view().data(), 1, out_.size(), output_) != out_.size()) ||
            std::fflush(output_) != 0) {
            report(errors_, "cannot write the output: " + writeFailureReason());
            writeFailed_ = true;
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
    // The lines of a list build, which are most of the work of a large input; every other result
    // goes through a colour plan.
    std::optional<DirectLines> directLines_;
    std::u16string text_;
    OutputBuffer out_;
    // A decoded listing, a preview or a result for a literal, made whole before it joins the
    // output.
    std::string listing_;
    // A result, or a piece of a long one, written as a literal; and a line of a list before it
    // is.
    std::string literalText_;
    OutputBuffer line_;
    // The last byte of what has been written.
    char lastWritten_ = '\0';
    bool writeFailed_ = false;
    std::size_t results_ = 0;

    // A build of a long text is written, or previewed, a piece at a time: one that is planned
    // and written whole takes about 60 times its bytes. --fit counts the forms it tries before
    // writing the first that fits in pieces.
    bool takesInPieces(std::string_view bytes) const {
        return options_.action == Action::Build && bytes.size() > kLongTextBytes &&
               !options_.split;
    }

    // The request for one form as it stands, with no budget and nothing fitted.
    ColouringRequest unfitted(Form form) const {
        ColouringRequest request = request_;
        request.form = form;
        request.fit = false;
        if (request_.fit) {
            request.maxBytes.reset();
        }
        return request;
    }

    // The request for the finest form --fit finds that fits, each form counted a piece at a time
    // without being kept, in the order a whole plan tries them: the form asked for, the classic
    // and the compact form, then the compact form with near colours merged at the least
    // tolerance that fits, and in one colour (told, as a fit is, when it is not the form asked
    // for). Bands are a step of a whole plan only. Why none fits when none does.
    std::variant<ColouringRequest, std::string> fittingRequest(std::string_view bytes) const {
        const std::size_t budget = *request_.maxBytes;
        const auto bytesOf = [&](const ColouringRequest& request, bool stopOver) {
            std::size_t counted = 0;
            PiecewiseBuild(request, *gradient_).write(bytes, [&](std::string_view piece) {
                counted += piece.size();
                return !stopOver || counted <= budget;
            });
            return counted;
        };
        const ColouringRequest askedRequest = unfitted(request_.form);
        const std::size_t asked = bytesOf(askedRequest, false);
        if (asked <= budget) {
            return askedRequest;
        }
        const auto fitted = [&](const ColouringRequest& request, markup::FitForm form,
                                int tolerance, std::size_t counted) {
            report(errors_, whereInInput() + "fitted as " +
                                markup::fitReport(form, tolerance, 0, asked, counted, budget));
            return request;
        };
        for (const auto& [form, fitForm] : {std::pair{Form::Classic, markup::FitForm::Classic},
                                            std::pair{Form::Compact, markup::FitForm::Compact}}) {
            const ColouringRequest request = unfitted(form);
            if (const std::size_t counted = bytesOf(request, true); counted <= budget) {
                return fitted(request, fitForm, 0, counted);
            }
        }
        ColouringRequest merged = unfitted(Form::Compact);
        const auto mergedAt = [&](int tolerance) {
            merged.mergeTolerance = tolerance;
            return merged;
        };
        // The search ends on the last tolerance that fitted, so its count is the last kept.
        std::size_t mergedBytes = 0;
        if (const auto tolerance = markup::leastFittingTolerance([&](int t) {
                const std::size_t counted = bytesOf(mergedAt(t), true);
                if (counted > budget) {
                    return false;
                }
                mergedBytes = counted;
                return true;
            })) {
            return fitted(mergedAt(*tolerance), markup::FitForm::Merged, *tolerance, mergedBytes);
        }
        // The one-colour form is the last: its whole size says by how much nothing fits.
        const ColouringRequest solid = mergedAt(markup::kSolidTolerance);
        const std::size_t counted = bytesOf(solid, false);
        if (counted <= budget) {
            return fitted(solid, markup::FitForm::Solid, markup::kSolidTolerance, counted);
        }
        return markup::noFormFits(counted, budget);
    }

    // Every form --fit tries holds the text at least: a long text that is over the budget on its
    // own is refused before any of them is counted or built.
    bool cannotFit(std::string_view bytes) const {
        return options_.action == Action::Build && request_.fit && request_.maxBytes &&
               bytes.size() > kLongTextBytes && bytes.size() > *request_.maxBytes;
    }

    ExitStatus buildInPieces(std::string_view bytes, std::size_t offset) {
        if (const auto bad = countUtf8(bytes).invalidAt) {
            return invalidUtf8(offset + *bad);
        }
        ColouringRequest request = request_;
        if (request_.fit) {
            auto fitted = fittingRequest(bytes);
            if (const std::string* problem = std::get_if<std::string>(&fitted)) {
                return overBudgetFor(*problem);
            }
            request = std::get<ColouringRequest>(std::move(fitted));
        }
        if (options_.preview) {
            return previewInPieces(request, bytes);
        }
        ExitStatus written = ExitStatus::Success;
        std::optional<markup::ScriptLiteralWriter> literal;
        if (options_.literal) {
            literal.emplace(*options_.literal);
        }
        const std::string overBudget =
            PiecewiseBuild(request, *gradient_).write(bytes, [&](std::string_view piece) {
                if (literal) {
                    literalText_.clear();
                    if (!literal->add(piece, literalText_)) {
                        written = cannotHold(literal->problem());
                        return false;
                    }
                    piece = literalText_;
                }
                out_.append(piece);
                if (out_.size() >= kFlushBytes) {
                    written = flush();
                }
                return written == ExitStatus::Success;
            });
        if (!overBudget.empty()) {
            return overBudgetFor(overBudget);
        }
        if (literal && written == ExitStatus::Success) {
            literalText_.clear();
            literal->finish(literalText_);
            out_.append(literalText_);
        }
        return written;
    }

    // The markup of a whole result as the literal asked for.
    ExitStatus appendLiteral(std::string_view markup) {
        markup::ScriptLiteralWriter literal(*options_.literal);
        literalText_.clear();
        if (!literal.add(markup, literalText_)) {
            return cannotHold(literal.problem());
        }
        literal.finish(literalText_);
        out_.append(literalText_);
        return ExitStatus::Success;
    }

    ExitStatus cannotHold(const std::string& problem) {
        report(errors_, whereInInput() + problem);
        return ExitStatus::Usage;
    }

    // The build is read as it is written, a piece at a time, wherever its pieces are cut: the
    // reading holds only the colour or the font tags in force and the few units whose reading
    // waits on the next piece.
    ExitStatus previewInPieces(const ColouringRequest& request, std::string_view bytes) {
        ExitStatus written = ExitStatus::Success;
        std::u16string units;
        markup::ReadingInParts reading(options_.html ? markup::MarkupKind::Html
                                                     : markup::MarkupKind::Game);
        listing_.clear();
        TerminalPreview preview(!options_.noColor, listing_);
        const auto take = [&](const markup::DrawnPiece& piece, std::u16string_view text) {
            preview.take(piece, text);
        };
        const std::string overBudget =
            PiecewiseBuild(request, *gradient_).write(bytes, [&](std::string_view piece) {
                units.clear();
                appendUtf16(piece, units);
                reading.take(units, take);
                out_.append(listing_);
                listing_.clear();
                if (out_.size() >= kFlushBytes) {
                    written = flush();
                }
                return written == ExitStatus::Success;
            });
        if (!overBudget.empty()) {
            return overBudgetFor(overBudget);
        }
        reading.finish(take);
        preview.finish();
        out_.append(listing_);
        return written;
    }

    // What a message about the result starts with: the line it is about, with --per-line.
    std::string whereInInput() const {
        return options_.perLine ? "line " + std::to_string(results_) + ": " : "";
    }

    ExitStatus overBudgetFor(const std::string& problem) {
        report(errors_, whereInInput() + problem);
        return ExitStatus::OverBudget;
    }

    bool takesDirectLines() const {
        return options_.action == Action::Build && options_.perLine && !options_.preview &&
               !request_.maxBytes && !options_.split;
    }

    ExitStatus invalidUtf8(std::size_t offset) {
        report(errors_, "the input is not UTF-8: invalid byte at offset " + std::to_string(offset));
        return ExitStatus::InvalidUtf8;
    }

    markup::GameReading read(std::u16string_view text) const {
        return options_.html ? markup::readHtmlFontTags(text) : markup::readGameMarkup(text);
    }

    // The stripped text goes out as it is read, so that only the text is held whole.
    ExitStatus appendStripped() {
        ExitStatus written = ExitStatus::Success;
        const auto put = [&](std::u16string_view units) {
            // A long piece goes out in slices, so that its bytes are never held whole.
            while (written == ExitStatus::Success && !units.empty()) {
                std::size_t slice = std::min(units.size(), kChunkBytes);
                if (slice < units.size() && markup::isHighSurrogate(units[slice - 1])) {
                    --slice;
                }
                appendUtf8(units.substr(0, slice), out_);
                units.remove_prefix(slice);
                if (out_.size() >= kFlushBytes) {
                    written = flush();
                }
            }
        };
        if (options_.html) {
            markup::forEachHtmlPiece(text_, [&](const markup::DrawnPiece& piece) {
                put(std::u16string_view(text_).substr(piece.begin, piece.length));
            });
        } else {
            markup::forEachStrippedPiece(text_, put);
        }
        return written;
    }

    // The listing goes out as the text is read, so that only the text is held whole.
    ExitStatus appendRuns() {
        ExitStatus written = ExitStatus::Success;
        listing_.clear();
        const auto drain = [&] {
            out_.append(listing_);
            listing_.clear();
            if (written == ExitStatus::Success && out_.size() >= kFlushBytes) {
                written = flush();
            }
        };
        RunListing listing(options_.json ? ListingStyle::Json : ListingStyle::Table, text_,
                           listing_, drain);
        const auto take = [&](const markup::DrawnPiece& piece) {
            listing.take(piece);
            if (listing_.size() >= kFlushBytes) {
                drain();
            }
        };
        if (options_.html) {
            markup::forEachHtmlPiece(text_, take);
        } else {
            markup::forEachDrawnPiece(text_, take);
        }
        listing.finish();
        drain();
        return written;
    }

    ExitStatus appendBuilt() {
        if (options_.perLine && text_.empty()) {
            // An empty line of a list stays empty rather than getting a code around nothing; as
            // a literal it is the empty string, so that every line is an expression.
            return options_.literal ? appendLiteral("") : ExitStatus::Success;
        }
        if (options_.split) {
            return appendLines();
        }
        const Colouring built = colourText(request_, *gradient_, text_);
        if (!built.overBudget.empty()) {
            return overBudgetFor(built.overBudget);
        }
        if (!built.fitted.empty()) {
            report(errors_, whereInInput() + "fitted as " + built.fitted);
        }
        if (options_.preview) {
            listing_.clear();
            appendTerminalPreview(read(built.markup), built.markup, !options_.noColor, listing_);
            out_.append(listing_);
        } else if (options_.literal) {
            listing_.clear();
            appendUtf8(built.markup, listing_);
            return appendLiteral(listing_);
        } else {
            appendUtf8(built.markup, out_);
        }
        return ExitStatus::Success;
    }

    // --split: the result cut into chat lines, one per line of the output; with --fit each
    // line fitted on its own, and told when it is not in the form asked for.
    ExitStatus appendLines() {
        const std::size_t lineBytes = *options_.split;
        ColouringRequest request = request_;
        request.fit = false;
        const std::u16string built = colourText(request, *gradient_, text_).markup;
        std::vector<std::u16string> lines;
        if (options_.fit) {
            markup::FittedLines fitted = markup::fitLines(built, lineBytes);
            if (!fitted.problem.empty()) {
                return overBudgetFor(fitted.problem);
            }
            const std::string count = std::to_string(fitted.lines.size());
            for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
                const markup::TextFit& fit = fitted.lines[i];
                if (fit.form != markup::FitForm::Classic) {
                    report(errors_,
                           whereInInput() + "chat line " + std::to_string(i + 1) + " of " + count +
                               " fitted as " +
                               markup::fitReport(fit.form, fit.tolerance, fit.bands,
                                                 fit.bytesBefore, fit.bytesAfter, lineBytes));
                }
                lines.push_back(std::move(fitted.lines[i].markup));
            }
        } else {
            markup::ChatLines split = markup::splitIntoLines(built, lineBytes);
            if (!split.problem.empty()) {
                return overBudgetFor(split.problem);
            }
            lines = std::move(split.lines);
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                out_.append("\n");
            }
            if (options_.preview) {
                listing_.clear();
                appendTerminalPreview(read(lines[i]), lines[i], !options_.noColor, listing_);
                out_.append(listing_);
            } else {
                appendUtf8(lines[i], out_);
            }
        }
        return ExitStatus::Success;
    }
};

// A colour argument with an optional position after "@", as in "gold@0.25".
bool addStop(const std::string& argument, std::uint8_t alpha, ColouringRequest& request,
             std::FILE* errors) {
    const std::size_t at = argument.find('@');
    const std::string name = argument.substr(0, at);
    const auto colour = markup::readColour(name, alpha);
    if (!colour) {
        report(errors, "unknown colour " + quotedArgument(name) +
                           ": use #RRGGBB, RRGGBB, AARRGGBB, a CSS colour name or player:NAME");
        return false;
    }
    request.stops.push_back(*colour);
    if (at == std::string::npos) {
        return true;
    }
    const auto position = readUnitFraction(std::string_view(argument).substr(at + 1));
    if (!position) {
        report(errors, "the position in " + quotedArgument(argument) +
                           " is not a number from 0 to 1 in decimal digits (0, 0.25, 1)");
        return false;
    }
    request.positions.push_back(*position);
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
    if (options.hue == markup::HueDirection::Longer && !markup::hasHue(options.space)) {
        report(errors, "--hue longer needs a colour space with a hue: oklch, lch, hsl or hsv");
        return std::nullopt;
    }
    colouring.hue = options.hue;
    colouring.steps = options.steps;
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
    Feeder(const Options& options, Worker& worker, std::FILE* errors)
        : perLine_(options.perLine),
          endsWithBreak_(options.action != Action::Decode),
          worker_(worker),
          errors_(errors),
          longest_(longestText()) {}

    // Room for a whole input of `bytes`, when it is known before reading.
    void expect(std::size_t bytes) {
        if (!perLine_ && bytes <= longest_) {
            whole_.reserve(bytes);
        }
    }

    ExitStatus push(std::string_view chunk) {
        if (!perLine_) {
            if (chunk.size() > longest_ - whole_.size()) {
                return tooLong("the text");
            }
            whole_.append(chunk);
            return ExitStatus::Success;
        }
        splitter_.push(chunk, [&](const Line& line) { take(line); });
        if (status_ == ExitStatus::Success && splitter_.openBytes() > longest_) {
            return tooLong("line " + std::to_string(lines_ + 1));
        }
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
            status_ = worker_.take(text, 0, "");
            if (status_ == ExitStatus::Success && endsWithBreak_) {
                status_ = worker_.endWithBreak();
            }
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
    // A whole result ends with a line break of its own, except a table or JSON, which end in one.
    bool endsWithBreak_;
    Worker& worker_;
    std::FILE* errors_;
    std::size_t longest_;
    LineSplitter splitter_;
    std::string whole_;
    std::size_t lines_ = 0;
    ExitStatus status_ = ExitStatus::Success;

    void take(const Line& line) {
        if (status_ == ExitStatus::Success) {
            ++lines_;
            status_ = worker_.take(line.text, line.offset, line.lineBreak);
        }
    }

    ExitStatus tooLong(const std::string& what) {
        report(errors_, what + " is longer than " + std::to_string(longest_) +
                            " bytes, a quarter of the memory the program may have");
        status_ = ExitStatus::InputOutput;
        return status_;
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

// The size of a regular file, known before it is read; nullopt for anything else.
std::optional<std::size_t> regularFileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > std::numeric_limits<std::size_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(size);
}

ExitStatus run(const Options& options, std::FILE* input, std::FILE* output, std::FILE* errors) {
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
    Feeder feeder(options, worker, errors);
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
        if (const auto size = regularFileSize(*options.file)) {
            feeder.expect(*size);
        }
    }
    std::string chunk(kChunkBytes, '\0');
    ExitStatus status = ExitStatus::Success;
    bool readFailed = false;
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
                readFailed = true;
            }
            break;
        }
    }
    if (options.file) {
        std::fclose(source);
    }
    if (readFailed) {
        return status;
    }
    if (status != ExitStatus::Success) {
        return feeder.done();
    }
    return feeder.finish(true);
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
