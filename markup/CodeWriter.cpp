// The one writer of colour codes behind the classic and the HTML forms. A build of a long text
// writes a million codes, so each code goes straight into output storage sized for the longest
// possible result, its pieces copied at their longest and the position advanced by their true
// length; the output is cut to size once at the end.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "markup/HexPairTable.h"
#include "markup/PlanWriters.h"

namespace markup {

namespace {

struct GameCode {
    static constexpr std::u16string_view kOpening = u"|c";
    static constexpr bool kWritesAlpha = true;
    static constexpr std::u16string_view kBeforeText = u"";
    static constexpr std::u16string_view kClosing = u"|r";
};

struct HtmlFontTag {
    static constexpr std::u16string_view kOpening = u"<font color='#";
    static constexpr bool kWritesAlpha = false;
    static constexpr std::u16string_view kBeforeText = u"'>";
    static constexpr std::u16string_view kClosing = u"</font>";
};

bool isWhitespace(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
}

bool onlyWhitespace(std::u16string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isWhitespace);
}

bool indicesHold(const PairColour& colour) {
    return std::max({colour.red, colour.green, colour.blue}) < HexPairTable::kEntries;
}

char16_t* put(char16_t* out, std::u16string_view piece) {
    return std::copy(piece.begin(), piece.end(), out);
}

// Both digits of the entry, advancing past the valid ones (none for index 0).
char16_t* putPair(char16_t* out, const HexPairTable& table, std::int64_t index) {
    std::memcpy(out, table.digits(index).data(), sizeof(HexPairTable::Digits));
    return out + HexPairTable::length(index);
}

// Everything before a code's colour digits, the same for every code of a plan: the opening and,
// where the format writes one, the alpha pair.
template <class Format>
struct Opening {
    static constexpr std::size_t kLongest =
        Format::kOpening.size() + (Format::kWritesAlpha ? 2 : 0);
    std::array<char16_t, kLongest> units{};
    std::size_t length = 0;

    Opening(const HexPairTable& table, std::int16_t alpha) {
        char16_t* out = put(units.data(), Format::kOpening);
        if constexpr (Format::kWritesAlpha) {
            out = putPair(out, table, alpha);
        }
        length = static_cast<std::size_t>(out - units.data());
    }
};

template <class Format>
constexpr std::size_t kLongestCodeWithoutText =
    Opening<Format>::kLongest + 6 + Format::kBeforeText.size() + Format::kClosing.size();

template <class Format>
char16_t* putCode(char16_t* out, const Opening<Format>& opening, const HexPairTable& table,
                  const PlannedCode& code) {
    std::memcpy(out, opening.units.data(), sizeof opening.units);
    out += opening.length;
    out = putPair(out, table, code.colour.red);
    out = putPair(out, table, code.colour.green);
    out = putPair(out, table, code.colour.blue);
    out = put(out, Format::kBeforeText);
    if (code.text.size() == 1) {
        *out++ = code.text.front();
    } else {
        out = put(out, code.text);
    }
    return put(out, Format::kClosing);
}

template <class Format>
std::u16string writeCodes(const ColourPlan& plan, WriteOptions options) {
    if (Format::kWritesAlpha && !HexPairTable::holds(plan.alpha)) {
        return {};
    }
    constexpr HexPairTable table;
    const Opening<Format> opening(table, plan.alpha);
    std::size_t longest = plan.codes.size() * kLongestCodeWithoutText<Format>;
    for (const PlannedCode& code : plan.codes) {
        longest += code.text.size();
    }
    std::u16string output(longest, u'\0');
    char16_t* out = output.data();
    for (const PlannedCode& code : plan.codes) {
        if (options.skipWhitespace && onlyWhitespace(code.text)) {
            out = put(out, code.text);
        } else if (indicesHold(code.colour)) {
            out = putCode(out, opening, table, code);
        }
    }
    output.resize(static_cast<std::size_t>(out - output.data()));
    return output;
}

}  // namespace

std::u16string writeClassic(const ColourPlan& plan, WriteOptions options) {
    return writeCodes<GameCode>(plan, options);
}

std::u16string writeHtml(const ColourPlan& plan, WriteOptions options) {
    return writeCodes<HtmlFontTag>(plan, options);
}

}  // namespace markup
