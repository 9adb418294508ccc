#include "cli/LongTextBuild.h"

#include <optional>
#include <utility>

#include "cli/PiecewiseBuild.h"
#include "cli/TerminalPreview.h"
#include "cli/Utf8.h"
#include "markup/ByteBudget.h"
#include "markup/ReadingInParts.h"
#include "markup/ScriptLiteral.h"

namespace cli {

ExitStatus LongTextBuild::build(std::string_view bytes) {
    ColouringRequest request = context_.request;
    if (request.fit) {
        auto fitted = fittingRequest(bytes);
        if (const std::string* problem = std::get_if<std::string>(&fitted)) {
            return context_.overBudgetFor(*problem);
        }
        request = std::get<ColouringRequest>(std::move(fitted));
    }
    if (context_.options.preview) {
        return previewInPieces(request, bytes);
    }
    OutputSink& sink = context_.sink;
    ExitStatus written = ExitStatus::Success;
    std::optional<markup::ScriptLiteralWriter> literal;
    if (context_.options.literal) {
        literal.emplace(*context_.options.literal);
    }
    const std::string overBudget =
        PiecewiseBuild(request, *context_.gradient).write(bytes, [&](std::string_view piece) {
            if (literal) {
                literalText_.clear();
                if (!literal->add(piece, literalText_)) {
                    written = context_.cannotHold(literal->problem());
                    return false;
                }
                piece = literalText_;
            }
            sink.append(piece);
            written = sink.flushWhenFull();
            return written == ExitStatus::Success;
        });
    if (!overBudget.empty()) {
        return context_.overBudgetFor(overBudget);
    }
    if (literal && written == ExitStatus::Success) {
        literalText_.clear();
        literal->finish(literalText_);
        sink.append(literalText_);
    }
    return written;
}

// The request for one form as it stands, with no budget and nothing fitted.
ColouringRequest LongTextBuild::unfitted(Form form) const {
    ColouringRequest request = context_.request;
    request.form = form;
    request.fit = false;
    if (context_.request.fit) {
        request.maxBytes.reset();
    }
    return request;
}

// The request for the finest form --fit finds that fits, each form counted a piece at a time
// without being kept: the form asked for, then the steps of the fitting ladder (told, as a fit
// is, when it is not the form asked for). Why none fits when none does.
std::variant<ColouringRequest, std::string> LongTextBuild::fittingRequest(
    std::string_view bytes) const {
    const std::size_t budget = *context_.request.maxBytes;
    const auto bytesOf = [&](const ColouringRequest& request, std::size_t stopAbove) {
        std::size_t counted = 0;
        PiecewiseBuild(request, *context_.gradient).write(bytes, [&](std::string_view piece) {
            counted += piece.size();
            return counted <= stopAbove;
        });
        return counted;
    };
    const ColouringRequest askedRequest = unfitted(context_.request.form);
    const std::size_t asked = bytesOf(askedRequest, markup::kCountWhole);
    if (asked <= budget) {
        return askedRequest;
    }
    // The request for each step of the ladder; bands are a step of a whole plan only.
    const auto requestFor = [&](const markup::FitStep& step) {
        ColouringRequest request =
            unfitted(step.form == markup::FitForm::Classic ? Form::Classic : Form::Compact);
        request.mergeTolerance = step.tolerance;
        return request;
    };
    std::size_t solidBytes = 0;
    const auto step = markup::climbFitLadder(
        budget, [] { return std::size_t{0}; },
        [&](const markup::FitStep& rung, std::size_t stopAbove) {
            return bytesOf(requestFor(rung), stopAbove);
        },
        solidBytes);
    if (!step) {
        return markup::noFormFits(solidBytes, budget);
    }
    context_.tell("fitted as " +
                  markup::fitReport(step->form, step->tolerance, 0, asked, step->bytes, budget));
    return requestFor(*step);
}

// The build is read as it is written, a piece at a time, wherever its pieces are cut: the
// reading holds only the colour or the font tags in force and the few units whose reading
// waits on the next piece.
ExitStatus LongTextBuild::previewInPieces(const ColouringRequest& request, std::string_view bytes) {
    OutputSink& sink = context_.sink;
    ExitStatus written = ExitStatus::Success;
    std::u16string units;
    markup::ReadingInParts reading(context_.options.html ? markup::MarkupKind::Html
                                                         : markup::MarkupKind::Game);
    listing_.clear();
    TerminalPreview preview(!context_.options.noColor, listing_);
    const auto take = [&](const markup::DrawnPiece& piece, std::u16string_view text) {
        preview.take(piece, text);
    };
    const std::string overBudget =
        PiecewiseBuild(request, *context_.gradient).write(bytes, [&](std::string_view piece) {
            units.clear();
            appendUtf16(piece, units);
            reading.take(units, take);
            sink.append(listing_);
            listing_.clear();
            written = sink.flushWhenFull();
            return written == ExitStatus::Success;
        });
    if (!overBudget.empty()) {
        return context_.overBudgetFor(overBudget);
    }
    reading.finish(take);
    preview.finish();
    sink.append(listing_);
    return written;
}

}  // namespace cli
