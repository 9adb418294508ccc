#include "markup/ByteBudget.h"

#include <algorithm>
#include <vector>

#include "markup/Characters.h"
#include "markup/Reader.h"

namespace markup {
namespace {

// A form of the steps after the compact one that fits.
struct Coarser {
    FitForm form;
    int tolerance;
    std::size_t bands;
    std::u16string markup;
};

// Down the steps after the compact form: the least merge tolerance that fits, the most bands
// that fit, one colour. `solidBytes` gets the one-colour form's bytes when nothing fits.
template <class Merged, class Banded>
std::optional<Coarser> coarserFit(std::size_t maxBytes, std::size_t bandable, Merged&& merged,
                                  Banded&& banded, std::size_t& solidBytes) {
    std::u16string fitting;
    const auto keepIfFits = [&](std::u16string markup) {
        if (utf8Bytes(markup) > maxBytes) {
            return false;
        }
        fitting = std::move(markup);
        return true;
    };
    // The last form that fitted is the one the search ends on: each search moves its fitting
    // end only on a form that fits.
    if (const auto tolerance =
            leastFittingTolerance([&](int t) { return keepIfFits(merged(t)); })) {
        return Coarser{FitForm::Merged, *tolerance, 0, std::move(fitting)};
    }
    // As many bands as characters are the compact form, which did not fit.
    if (bandable > 2 && keepIfFits(banded(2))) {
        std::size_t most = 2;
        std::size_t over = bandable;
        while (over - most > 1) {
            const std::size_t middle = most + (over - most) / 2;
            (keepIfFits(banded(middle)) ? most : over) = middle;
        }
        return Coarser{FitForm::Bands, 0, most, std::move(fitting)};
    }
    std::u16string solid = merged(kSolidTolerance);
    solidBytes = utf8Bytes(solid);
    if (solidBytes <= maxBytes) {
        return Coarser{FitForm::Solid, kSolidTolerance, 0, std::move(solid)};
    }
    return std::nullopt;
}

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
    Fit fit;
    const auto tryForm = [&](FitForm form, std::u16string markup) {
        fit.bytes = utf8Bytes(markup);
        if (fit.bytes > maxBytes) {
            return false;
        }
        fit = {true, form, std::move(markup), 0, 0, fit.bytes, {}};
        return true;
    };
    if (tryForm(FitForm::Classic, writeClassic(plan, classic)) ||
        tryForm(FitForm::Compact, writeCompact(plan))) {
        return fit;
    }
    const std::u16string drawn = writeClassic(plan);
    std::size_t solidBytes = 0;
    auto coarser = coarserFit(
        maxBytes, bandCharacters(drawn),
        [&](int tolerance) { return writeCompact(plan, tolerance); },
        [&](std::size_t bands) { return bandedMarkup(drawn, bands); }, solidBytes);
    if (!coarser) {
        fit.bytes = solidBytes;
        fit.problem = noFormFits(solidBytes, maxBytes);
        return fit;
    }
    fit.fits = true;
    fit.form = coarser->form;
    fit.tolerance = coarser->tolerance;
    fit.bands = coarser->bands;
    fit.markup = std::move(coarser->markup);
    fit.bytes = utf8Bytes(fit.markup);
    return fit;
}

std::string noFormFits(std::size_t solidBytes, std::size_t maxBytes) {
    return "even one colour code around the whole text takes " + std::to_string(solidBytes) +
           " bytes, over the limit of " + std::to_string(maxBytes);
}

TextFit fitText(std::u16string_view gameText, std::size_t maxBytes) {
    TextFit fit;
    fit.bytesBefore = utf8Bytes(gameText);
    const auto tryForm = [&](FitForm form, std::u16string markup) {
        fit.bytesAfter = utf8Bytes(markup);
        if (fit.bytesAfter > maxBytes) {
            return false;
        }
        fit.fits = true;
        fit.form = form;
        fit.markup = std::move(markup);
        return true;
    };
    if (tryForm(FitForm::Classic, std::u16string(gameText)) ||
        tryForm(FitForm::Compact, compactMarkup(gameText))) {
        return fit;
    }
    std::size_t solidBytes = 0;
    auto coarser = coarserFit(
        maxBytes, bandCharacters(gameText),
        [&](int tolerance) { return compactMarkup(gameText, tolerance); },
        [&](std::size_t bands) { return bandedMarkup(gameText, bands); }, solidBytes);
    if (!coarser) {
        fit.bytesAfter = solidBytes;
        fit.problem = "even in one colour the text takes " + std::to_string(solidBytes) +
                      " bytes, over the limit of " + std::to_string(maxBytes) +
                      ": only a shorter text fits";
        return fit;
    }
    fit.fits = true;
    fit.form = coarser->form;
    fit.tolerance = coarser->tolerance;
    fit.bands = coarser->bands;
    fit.markup = std::move(coarser->markup);
    fit.bytesAfter = utf8Bytes(fit.markup);
    return fit;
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
