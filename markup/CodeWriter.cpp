// The one writer of colour codes behind the classic and the HTML forms. A build of a long text
// writes a million codes, so each code goes straight into output storage sized for the longest
// possible result, its pieces copied at their longest and the position advanced by their true
// length; the output is cut to size once a plan or piece is written.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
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
    return std::max(std::max(colour.red, colour.green), colour.blue) < HexPairTable::kEntries;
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

    bool full() const { return length == kLongest; }
};

template <class Format>
constexpr std::size_t kLongestHead = Opening<Format>::kLongest + 6 + Format::kBeforeText.size();

template <class Format>
constexpr std::size_t kLongestCodeWithoutText = kLongestHead<Format> + Format::kClosing.size();

// Writes a code whose pairs all have both digits. Each piece then sits at a fixed offset, so no
// store waits for the length of the piece before it; with pairs of varying length every code
// would wait on a chain of four lengths, which the codes of a long gradient feel.
template <class Format>
char16_t* putFullHead(char16_t* out, const Opening<Format>& opening, const HexPairTable& table,
                      const PairColour& colour) {
    constexpr std::size_t digits = Opening<Format>::kLongest;
    std::memcpy(out, opening.units.data(), sizeof opening.units);
    std::memcpy(out + digits, table.digits(colour.red).data(), sizeof(HexPairTable::Digits));
    std::memcpy(out + digits + 2, table.digits(colour.green).data(), sizeof(HexPairTable::Digits));
    std::memcpy(out + digits + 4, table.digits(colour.blue).data(), sizeof(HexPairTable::Digits));
    put(out + digits + 6, Format::kBeforeText);
    return out + kLongestHead<Format>;
}

// Writes a code piece by piece, each pair as long as its index has digits.
template <class Format>
char16_t* putHead(char16_t* out, const Opening<Format>& opening, const HexPairTable& table,
                  const PairColour& colour) {
    std::memcpy(out, opening.units.data(), sizeof opening.units);
    out += opening.length;
    out = putPair(out, table, colour.red);
    out = putPair(out, table, colour.green);
    out = putPair(out, table, colour.blue);
    return put(out, Format::kBeforeText);
}

template <class Format>
char16_t* putCode(char16_t* out, const Opening<Format>& opening, const HexPairTable& table,
                  const PlannedCode& code) {
    const PairColour& colour = code.colour;
    if (opening.full() && colour.red != 0 && colour.green != 0 && colour.blue != 0) {
        out = putFullHead(out, opening, table, colour);
    } else {
        out = putHead(out, opening, table, colour);
    }
    if (code.text.size() == 1) {
        *out++ = code.text.front();
    } else {
        out = put(out, code.text);
    }
    return put(out, Format::kClosing);
}

template <class Format>
void appendFormatted(std::u16string& output, const ColourPlan& plan, WriteOptions options) {
    if (Format::kWritesAlpha && !HexPairTable::holds(plan.alpha)) {
        return;
    }
    constexpr HexPairTable table;
    const Opening<Format> opening(table, plan.alpha);
    std::size_t textUnits = 0;
    for (const PlannedCode& code : plan.codes) {
        textUnits += code.text.size();
    }
    const std::size_t start = output.size();
    output.resize(start + plan.codes.size() * kLongestCodeWithoutText<Format> + textUnits);
    char16_t* out = output.data() + start;
    for (const PlannedCode& code : plan.codes) {
        if (options.skipWhitespace && onlyWhitespace(code.text)) {
            out = put(out, code.text);
        } else if (indicesHold(code.colour)) {
            out = putCode(out, opening, table, code);
        }
    }
    output.resize(static_cast<std::size_t>(out - output.data()));
}

// The markup is ASCII, so each code unit is one byte.
std::string asciiBytes(std::u16string_view units) {
    return std::string(units.begin(), units.end());
}

template <class Format>
std::string headBytes(std::int16_t alpha, const PairColour& colour) {
    constexpr HexPairTable table;
    std::array<char16_t, kLongestHead<Format>> units{};
    const char16_t* end = putHead(units.data(), Opening<Format>(table, alpha), table, colour);
    return asciiBytes(std::u16string_view(units.data(), end));
}

}  // namespace

std::string codeHeadBytes(CodeForm form, std::int16_t alpha, const PairColour& colour) {
    if (!HexPairTable::holds(alpha) || !indicesHold(colour)) {
        throw std::out_of_range("colour index outside 0..256");
    }
    return form == CodeForm::Classic ? headBytes<GameCode>(alpha, colour)
                                     : headBytes<HtmlFontTag>(alpha, colour);
}

std::string codeClosingBytes(CodeForm form) {
    return asciiBytes(form == CodeForm::Classic ? GameCode::kClosing : HtmlFontTag::kClosing);
}

void appendCodes(std::u16string& output, CodeForm form, const ColourPlan& plan,
                 WriteOptions options) {
    if (form == CodeForm::Classic) {
        appendFormatted<GameCode>(output, plan, options);
    } else {
        appendFormatted<HtmlFontTag>(output, plan, options);
    }
}

std::size_t longestCodes(CodeForm form, std::size_t codes, std::size_t textUnits) {
    const std::size_t longest = form == CodeForm::Classic ? kLongestCodeWithoutText<GameCode>
                                                          : kLongestCodeWithoutText<HtmlFontTag>;
    if (codes > (std::numeric_limits<std::size_t>::max() - textUnits) / longest) {
        throw std::length_error("markup output too long");
    }
    return codes * longest + textUnits;
}

std::u16string writeClassic(const ColourPlan& plan, WriteOptions options) {
    std::u16string output;
    appendCodes(output, CodeForm::Classic, plan, options);
    return output;
}

std::u16string writeHtml(const ColourPlan& plan, WriteOptions options) {
    std::u16string output;
    appendCodes(output, CodeForm::Html, plan, options);
    return output;
}

}  // namespace markup
