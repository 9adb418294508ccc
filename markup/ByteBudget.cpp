#include "markup/ByteBudget.h"

#include <algorithm>
#include <vector>

#include "markup/Characters.h"
#include "markup/Reader.h"

namespace markup {
namespace {

// Builds only the step that fits: what counting a step's bytes built is kept while it is the
// last step that fitted, which is the step the ladder ends on.
struct LastFitting {
    FitStep step;
    std::u16string markup;
    bool kept = false;

    std::size_t keep(const FitStep& counted, std::u16string built, std::size_t maxBytes) {
        const std::size_t bytes = utf8Bytes(built);
        if (bytes <= maxBytes) {
            step = counted;
            step.bytes = bytes;
            markup = std::move(built);
            kept = true;
        }
        return bytes;
    }

    bool holds(const FitStep& chosen) const {
        return kept && chosen.form == step.form && chosen.tolerance == step.tolerance &&
               chosen.bands == step.bands;
    }
};

bool isBandBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

// Calls take(begin, units) for each character of a text piece.
template <class Take>
void forEachCharacter(std::u16string_view text, const DrawnPiece& piece, Take&& take) {
    const std::size_t end = piece.begin + piece.length;
    for (std::size_t at = piece.begin; at < end;) {
        const std::size_t units = at + 1 < end ? characterUnits(text, at) : 1;
        take(at, units);
        at += units;
    }
}

}  // namespace

std::size_t bandCharacters(std::u16string_view gameText) {
    std::size_t characters = 0;
    forEachDrawnPiece(gameText, [&](const DrawnPiece& piece) {
        if (piece.kind == DrawnPiece::Kind::Text) {
            forEachCharacter(gameText, piece, [&](std::size_t at, std::size_t) {
                characters += isBandBlank(gameText[at]) ? 0 : 1;
            });
        }
    });
    return characters;
}

std::u16string bandedMarkup(std::u16string_view gameText, std::size_t bands) {
    const GameReading reading = readGameMarkup(gameText);
    std::vector<std::optional<Argb>> colours;
    for (const DrawnPiece& piece : reading.pieces) {
        if (piece.kind == DrawnPiece::Kind::Text) {
            forEachCharacter(gameText, piece, [&](std::size_t at, std::size_t) {
                if (!isBandBlank(gameText[at])) {
                    colours.push_back(piece.colour);
                }
            });
        }
    }
    const std::size_t characters = colours.size();
    bands = std::min(bands, characters);
    if (bands == 0) {
        return compactMarkup(gameText);
    }
    // Band b holds the characters k with k * bands / characters == b.
    std::vector<std::optional<Argb>> bandColours(bands);
    for (std::size_t band = 0; band < bands; ++band) {
        const std::size_t first = (band * characters + bands - 1) / bands;
        const std::size_t end = ((band + 1) * characters + bands - 1) / bands;
        bandColours[band] = colours[(first + end - 1) / 2];
    }
    std::vector<ColouredSpan> spans;
    std::optional<Argb> current = bandColours.front();
    std::size_t character = 0;
    const auto add = [&](std::u16string_view text, bool joinsPrevious) {
        if (joinsPrevious && !spans.empty() && spans.back().colour == current &&
            spans.back().text.data() + spans.back().text.size() == text.data()) {
            spans.back().text = std::u16string_view(spans.back().text.data(),
                                                    spans.back().text.size() + text.size());
            return;
        }
        spans.push_back({text, current});
    };
    for (const DrawnPiece& piece : reading.pieces) {
        const std::u16string_view written = gameText.substr(piece.begin, piece.length);
        if (piece.kind == DrawnPiece::Kind::Break) {
            add(written.size() == 2 && written[0] == u'|' ? std::u16string_view(u"\r\n") : written,
                false);
            continue;
        }
        forEachCharacter(gameText, piece, [&](std::size_t at, std::size_t units) {
            if (!isBandBlank(gameText[at])) {
                current = bandColours[character++ * bands / characters];
            }
            add(gameText.substr(at, units), true);
        });
    }
    return writeCompact(spans);
}

std::optional<std::string> budgetProblem(std::u16string_view markup, std::size_t maxBytes) {
    const std::size_t bytes = utf8Bytes(markup);
    if (bytes <= maxBytes) {
        return std::nullopt;
    }
    return "the result takes " + std::to_string(bytes) + " bytes, over the limit of " +
           std::to_string(maxBytes);
}

Fit fitToBudget(const ColourPlan& plan, std::size_t maxBytes, WriteOptions classic) {
    const std::u16string drawn = writeClassic(plan);
    LastFitting last;
    const auto bytesOf = [&](const FitStep& step, std::size_t) {
        switch (step.form) {
            case FitForm::Classic:
                return last.keep(step, writeClassic(plan, classic), maxBytes);
            case FitForm::Bands:
                return last.keep(step, bandedMarkup(drawn, step.bands), maxBytes);
            case FitForm::Compact:
            case FitForm::Merged:
            case FitForm::Solid:
                break;
        }
        return last.keep(step, writeCompact(plan, step.tolerance), maxBytes);
    };
    Fit fit;
    std::size_t solidBytes = 0;
    const auto step = climbFitLadder(
        maxBytes, [&] { return bandCharacters(drawn); }, bytesOf, solidBytes);
    if (!step) {
        fit.bytes = solidBytes;
        fit.problem = noFormFits(solidBytes, maxBytes);
        return fit;
    }
    fit.fits = true;
    fit.form = step->form;
    fit.tolerance = step->tolerance;
    fit.bands = step->bands;
    fit.bytes = step->bytes;
    fit.markup = std::move(last.markup);
    return fit;
}

std::string noFormFits(std::size_t solidBytes, std::size_t maxBytes) {
    return "even one colour code around the whole text takes " + std::to_string(solidBytes) +
           " bytes, over the limit of " + std::to_string(maxBytes);
}

namespace {

// The bytes of the drawn characters and line breaks of `gameText`, which every form of it writes
// at least: a "|n" or a CR LF takes 2.
std::size_t drawnBytes(std::u16string_view gameText) {
    std::size_t bytes = 0;
    forEachDrawnPiece(gameText, [&](const DrawnPiece& piece) {
        bytes += utf8Bytes(gameText.substr(piece.begin, piece.length));
    });
    return bytes;
}

// Whether the drawn text alone is over `maxBytes`, read from the start a piece at a time, each
// ending where no markup stands across the cut (so the pieces draw what the whole draws): a long
// text far over a budget is told from its first pieces.
bool drawnTextOver(std::u16string_view gameText, std::size_t maxBytes) {
    std::size_t bytes = 0;
    while (!gameText.empty()) {
        const std::size_t end = compactPieceEnd(gameText);
        bytes += drawnBytes(gameText.substr(0, end));
        if (bytes > maxBytes) {
            return true;
        }
        gameText.remove_prefix(end);
    }
    return false;
}

}  // namespace

TextFit fitText(std::u16string_view gameText, std::size_t maxBytes) {
    TextFit fit;
    fit.bytesBefore = utf8Bytes(gameText);
    const auto fitsAs = [&](const FitStep& step, std::u16string markup) {
        fit.fits = true;
        fit.form = step.form;
        fit.tolerance = step.tolerance;
        fit.bands = step.bands;
        fit.bytesAfter = step.bytes;
        fit.markup = std::move(markup);
        return fit;
    };
    if (fit.bytesBefore <= maxBytes) {
        return fitsAs({FitForm::Classic, 0, 0, fit.bytesBefore}, std::u16string(gameText));
    }
    const auto tooLong = [&](std::size_t solidBytes) {
        fit.bytesAfter = solidBytes;
        fit.problem = "even in one colour the text takes " + std::to_string(solidBytes) +
                      " bytes, over the limit of " + std::to_string(maxBytes) +
                      ": only a shorter text fits";
        return fit;
    };
    // A compact step is written until it is over the budget, so that the step that fits is
    // written once and one that does not stops early; only the one colour's is counted whole
    // when it does not fit, for the report.
    LastFitting last;
    const auto compactBytes = [&](const FitStep& step, std::size_t stopAbove) {
        if (auto markup = compactMarkupWithin(gameText, step.tolerance, maxBytes)) {
            return last.keep(step, std::move(*markup), maxBytes);
        }
        return stopAbove == kCountWhole ? compactMarkupBytes(gameText, step.tolerance)
                                        : maxBytes + 1;
    };
    const FitStep compact{FitForm::Compact};
    const std::size_t compactCount = compactBytes(compact, maxBytes);
    if (compactCount <= maxBytes) {
        return fitsAs({FitForm::Compact, 0, 0, compactCount}, std::move(last.markup));
    }
    // When the text alone is over, every step is: only the one colour's size is counted, for
    // the report.
    if (drawnTextOver(gameText, maxBytes)) {
        return tooLong(compactMarkupBytes(gameText, kSolidTolerance));
    }
    const auto bytesOf = [&](const FitStep& step, std::size_t stopAbove) {
        switch (step.form) {
            case FitForm::Classic:
                return fit.bytesBefore;
            case FitForm::Compact:
                return compactCount;
            case FitForm::Bands:
                return last.keep(step, bandedMarkup(gameText, step.bands), maxBytes);
            case FitForm::Merged:
            case FitForm::Solid:
                break;
        }
        return compactBytes(step, stopAbove);
    };
    std::size_t solidBytes = 0;
    const auto step = climbFitLadder(
        maxBytes, [&] { return bandCharacters(gameText); }, bytesOf, solidBytes);
    if (!step) {
        return tooLong(solidBytes);
    }
    return fitsAs(*step, std::move(last.markup));
}

std::string fitFormName(FitForm form, int tolerance, std::size_t bands) {
    switch (form) {
        case FitForm::Compact:
            return "compact";
        case FitForm::Merged:
            return "compact, near colours merged (tolerance " + std::to_string(tolerance) + ")";
        case FitForm::Bands:
            return std::to_string(bands) + " bands";
        case FitForm::Solid:
            return "one colour";
        case FitForm::Classic:
            break;
    }
    return "classic";
}

std::string fitReport(FitForm form, int tolerance, std::size_t bands, std::size_t bytesBefore,
                      std::size_t bytesAfter, std::size_t maxBytes) {
    return fitFormName(form, tolerance, bands) + ": " + std::to_string(bytesBefore) + " \u2192 " +
           std::to_string(bytesAfter) + " of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace markup
