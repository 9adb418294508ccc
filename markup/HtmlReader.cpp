/*
 * One left-to-right scan cuts the text into runs, line breaks and tags, while a stack of open
 * colours gives each piece the colour on top. Text between runBegin and the scan position is
 * pending: endRun emits it, and skip moves both past a tag or break. A run has to end before the
 * stack changes, or its text would take the new colour.
 */
#include "markup/HtmlReader.h"

#include <optional>
#include <vector>

#include "markup/HexDigits.h"

namespace markup {

namespace {

constexpr std::u16string_view kOpening = u"<font color=";
constexpr std::u16string_view kClosing = u"</font>";
// "<font color=" + quote + "#" + 6 digits + quote + ">".
constexpr std::size_t kOpeningTagUnits = kOpening.size() + 10;

// `text` holds `lowerCase` at `at`, letters in either case.
bool holdsAt(std::u16string_view text, std::size_t at, std::u16string_view lowerCase) {
    // Expects at <= text.size(); beyond that the unsigned difference would wrap.
    if (text.size() - at < lowerCase.size()) {
        return false;
    }
    for (std::size_t k = 0; k < lowerCase.size(); ++k) {
        char16_t unit = text[at + k];
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit + (u'a' - u'A'));
        }
        if (unit != lowerCase[k]) {
            return false;
        }
    }
    return true;
}

std::optional<Argb> openingTagAt(std::u16string_view text, std::size_t at) {
    if (!holdsAt(text, at, kOpening) || text.size() - at < kOpeningTagUnits) {
        return std::nullopt;
    }
    const char16_t* const tag = text.data() + at + kOpening.size();
    const char16_t quote = tag[0];
    // The 22 units checked above cover tag[0] to tag[9]: the digits are tag[2] to tag[7], and both
    // quotes must match.
    if ((quote != u'\'' && quote != u'"') || tag[1] != u'#' || tag[8] != quote || tag[9] != u'>') {
        return std::nullopt;
    }
    return readHexColour(tag + 2, 6);
}

}  // namespace

GameReading readHtmlFontTags(std::u16string_view text) {
    using Kind = DrawnPiece::Kind;
    GameReading reading;
    std::vector<Argb> open;
    const auto colour = [&]() -> std::optional<Argb> {
        if (open.empty()) {
            return std::nullopt;
        }
        return open.back();
    };
    std::size_t runBegin = 0;
    std::size_t at = 0;
    const auto endRun = [&] {
        if (at > runBegin) {
            reading.pieces.push_back({Kind::Text, runBegin, at - runBegin, colour()});
        }
    };
    const auto skip = [&](std::size_t units) {
        at += units;
        runBegin = at;
    };
    while (at < text.size()) {
        const char16_t unit = text[at];
        if (unit == u'\r' || unit == u'\n') {
            endRun();
            // CR LF makes one break of length 2; LF CR makes two of length 1.
            const std::size_t length =
                unit == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
            reading.pieces.push_back({Kind::Break, at, length, colour()});
            skip(length);
        } else if (unit != u'<') {
            ++at;
        } else if (const auto tagColour = openingTagAt(text, at)) {
            endRun();
            open.push_back(*tagColour);
            ++reading.codes;
            skip(kOpeningTagUnits);
        } else if (holdsAt(text, at, kClosing)) {
            endRun();
            // pop_back on an empty vector is undefined, so a stray closing tag only counts as a
            // reset.
            if (!open.empty()) {
                open.pop_back();
            }
            ++reading.resets;
            skip(kClosing.size());
        } else {
            // A '<' that begins no complete tag stays in the pending run.
            ++at;
        }
    }
    endRun();
    // Empty when every tag was closed, otherwise the innermost colour still open.
    reading.endColour = colour();
    return reading;
}

}  // namespace markup
