#include "cli/Utf16Result.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cli/RunListing.h"
#include "cli/TerminalPreview.h"
#include "cli/Utf8.h"
#include "markup/ByteBudget.h"
#include "markup/Characters.h"
#include "markup/ChatLines.h"

namespace cli {

namespace {

constexpr std::size_t kSliceUnits = 64 * 1024;

}  // namespace

ExitStatus Utf16Result::take(std::string_view bytes, std::size_t offset, std::string_view after) {
    text_.clear();
    // Room for the units at once: a string that doubles as it grows holds its old and its new
    // storage together, twice the text's units, at the last doubling.
    text_.reserve(bytes.size() + after.size());
    if (const auto bad = appendUtf16(bytes, text_)) {
        return context_.invalidUtf8(offset + *bad);
    }
    OutputSink& sink = context_.sink;
    switch (context_.options.action) {
        case Action::Strip:
            if (const ExitStatus status = appendStripped(); status != ExitStatus::Success) {
                return status;
            }
            sink.append(after);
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
            sink.append(after);
            break;
    }
    return sink.flushWhenFull();
}

markup::GameReading Utf16Result::read(std::u16string_view text) const {
    return context_.options.html ? markup::readHtmlFontTags(text) : markup::readGameMarkup(text);
}

// The stripped text goes out as it is read, so that only the text is held whole.
ExitStatus Utf16Result::appendStripped() {
    ExitStatus written = ExitStatus::Success;
    const auto put = [&](std::u16string_view units) {
        // A long piece goes out in slices, so that its bytes are never held whole.
        while (written == ExitStatus::Success && !units.empty()) {
            std::size_t slice = std::min(units.size(), kSliceUnits);
            if (slice < units.size() && markup::isHighSurrogate(units[slice - 1])) {
                --slice;
            }
            appendUtf8(units.substr(0, slice), context_.sink.buffer());
            units.remove_prefix(slice);
            written = context_.sink.flushWhenFull();
        }
    };
    if (context_.options.html) {
        markup::forEachHtmlPiece(text_, [&](const markup::DrawnPiece& piece) {
            put(std::u16string_view(text_).substr(piece.begin, piece.length));
        });
    } else {
        markup::forEachStrippedPiece(text_, put);
    }
    return written;
}

// The listing goes out as the text is read, so that only the text is held whole.
ExitStatus Utf16Result::appendRuns() {
    ExitStatus written = ExitStatus::Success;
    listing_.clear();
    const auto drain = [&] {
        context_.sink.append(listing_);
        listing_.clear();
        if (written == ExitStatus::Success) {
            written = context_.sink.flushWhenFull();
        }
    };
    RunListing listing(context_.options.json ? ListingStyle::Json : ListingStyle::Table, text_,
                       listing_, drain);
    const auto take = [&](const markup::DrawnPiece& piece) {
        listing.take(piece);
        if (listing_.size() >= OutputSink::kFlushBytes) {
            drain();
        }
    };
    if (context_.options.html) {
        markup::forEachHtmlPiece(text_, take);
    } else {
        markup::forEachDrawnPiece(text_, take);
    }
    listing.finish();
    drain();
    return written;
}

ExitStatus Utf16Result::appendBuilt() {
    if (context_.options.perLine && text_.empty()) {
        // An empty line of a list stays empty rather than getting a code around nothing; as
        // a literal it is the empty string, so that every line is an expression.
        return context_.options.literal ? context_.appendLiteral("", literalText_)
                                        : ExitStatus::Success;
    }
    if (context_.options.split) {
        return appendLines();
    }
    const Colouring built = colourText(context_.request, *context_.gradient, text_);
    if (!built.overBudget.empty()) {
        return context_.overBudgetFor(built.overBudget);
    }
    if (!built.fitted.empty()) {
        context_.tell("fitted as " + built.fitted);
    }
    if (context_.options.preview) {
        listing_.clear();
        appendTerminalPreview(read(built.markup), built.markup, !context_.options.noColor,
                              listing_);
        context_.sink.append(listing_);
    } else if (context_.options.literal) {
        listing_.clear();
        appendUtf8(built.markup, listing_);
        return context_.appendLiteral(listing_, literalText_);
    } else {
        appendUtf8(built.markup, context_.sink.buffer());
    }
    return ExitStatus::Success;
}

// --split: the result cut into chat lines, one per line of the output; with --fit each
// line fitted on its own, and told when it is not in the form asked for.
ExitStatus Utf16Result::appendLines() {
    const std::size_t lineBytes = *context_.options.split;
    ColouringRequest request = context_.request;
    request.fit = false;
    const std::u16string built = colourText(request, *context_.gradient, text_).markup;
    std::vector<std::u16string> lines;
    if (context_.options.fit) {
        markup::FittedLines fitted = markup::fitLines(built, lineBytes);
        if (!fitted.problem.empty()) {
            return context_.overBudgetFor(fitted.problem);
        }
        const std::string count = std::to_string(fitted.lines.size());
        for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
            const markup::TextFit& fit = fitted.lines[i];
            if (fit.form != markup::FitForm::Classic) {
                context_.tell("chat line " + std::to_string(i + 1) + " of " + count +
                              " fitted as " +
                              markup::fitReport(fit.form, fit.tolerance, fit.bands, fit.bytesBefore,
                                                fit.bytesAfter, lineBytes));
            }
            lines.push_back(std::move(fitted.lines[i].markup));
        }
    } else {
        markup::ChatLines split = markup::splitIntoLines(built, lineBytes);
        if (!split.problem.empty()) {
            return context_.overBudgetFor(split.problem);
        }
        lines = std::move(split.lines);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            context_.sink.append("\n");
        }
        if (context_.options.preview) {
            listing_.clear();
            appendTerminalPreview(read(lines[i]), lines[i], !context_.options.noColor, listing_);
            context_.sink.append(listing_);
        } else {
            appendUtf8(lines[i], context_.sink.buffer());
        }
    }
    return ExitStatus::Success;
}

}  // namespace cli
