// The classic and the HTML forms: a code, or a font tag, for each code of a plan or each run of a
// plan in runs, written into UTF-16.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "PairIndices.h"
#include "markup/Characters.h"
#include "markup/CodeShape.h"
#include "markup/Writers.h"

namespace markup {

namespace {

using detail::indicesHold;

// The classic and the HTML forms have one writer of colour codes. A build of a long text writes a
// million codes, so each code's pieces are copied at their longest and the position advanced by
// their true length.

// The pieces of a form's codes in UTF-16.
template <class Shape>
struct Format {
    static constexpr std::u16string_view kOpening = spelled<char16_t, Shape::kOpening>();
    static constexpr bool kWritesAlpha = Shape::kWritesAlpha;
    static constexpr std::u16string_view kBeforeText = spelled<char16_t, Shape::kBeforeText>();
    static constexpr std::u16string_view kClosing = spelled<char16_t, Shape::kClosing>();
};

using GameCode = Format<GameCodeShape>;
using HtmlFontTag = Format<FontTagShape>;

bool onlyWhitespace(std::u16string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), takesNoCode<char16_t>);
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
[[gnu::always_inline]] inline char16_t* putCode(char16_t* out, const Opening<Format>& opening,
                                                const HexPairTable& table,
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

// A code, or a code's text alone where whitespace is skipped; nothing for a code with an index
// outside 0..256. Expects room for the longest code of its text.
// Inline in the loop over the codes: a call per code costs as much as writing the code.
template <class Format>
[[gnu::always_inline]] inline char16_t* putPlanned(char16_t* out, const Opening<Format>& opening,
                                                   const HexPairTable& table,
                                                   const PlannedCode& code, WriteOptions options) {
    if (options.skipWhitespace && onlyWhitespace(code.text)) {
        return put(out, code.text);
    }
    if (indicesHold(code.colour)) {
        return putCode(out, opening, table, code);
    }
    return out;
}

// The codes go through a buffer that stays in cache and on to the output a buffer at a time:
// growing the output to its longest first would write every unit twice, once as the zero that
// resizing fills in. A code too long for the buffer is written straight into the output.
template <class Format>
void appendFormatted(std::u16string& output, const ColourPlan& plan, WriteOptions options) {
    if (Format::kWritesAlpha && !HexPairTable::holds(plan.alpha)) {
        return;
    }
    static constexpr HexPairTable table;
    const Opening<Format> opening(table, plan.alpha);
    constexpr std::size_t kBufferUnits = 4096;
    std::array<char16_t, kBufferUnits> buffer;
    char16_t* out = buffer.data();
    const auto room = [&] { return static_cast<std::size_t>(buffer.data() + kBufferUnits - out); };
    // The last code in the buffer of one unit of text with every digit: the codes of a long
    // gradient repeat a colour for thousands of characters, and such a code is that one with
    // another unit.
    constexpr std::size_t kShortCode = kLongestCodeWithoutText<Format> + 1;
    const char16_t* lastShort = nullptr;
    PairColour lastColour;
    const bool repeats = opening.full() && !options.skipWhitespace;
    for (const PlannedCode& code : plan.codes) {
        const std::size_t longest = kLongestCodeWithoutText<Format> + code.text.size();
        if (repeats && code.text.size() == 1 && room() >= kShortCode) {
            if (lastShort != nullptr && code.colour == lastColour) {
                std::memcpy(out, lastShort, kShortCode * sizeof(char16_t));
                out[kLongestHead<Format>] = code.text.front();
                out += kShortCode;
                continue;
            }
            const PairColour& colour = code.colour;
            if (colour.red != 0 && colour.green != 0 && colour.blue != 0 && indicesHold(colour)) {
                lastShort = out;
                lastColour = colour;
                out = putCode(out, opening, table, code);
                continue;
            }
        }
        if (room() < longest) {
            output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
            out = buffer.data();
            lastShort = nullptr;
            if (longest > kBufferUnits) {
                const std::size_t start = output.size();
                output.resize(start + longest);
                char16_t* const end =
                    putPlanned(output.data() + start, opening, table, code, options);
                output.resize(static_cast<std::size_t>(end - output.data()));
                continue;
            }
        }
        out = putPlanned(out, opening, table, code, options);
    }
    output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
}

// The markup is ASCII, so each code unit is one byte.
std::string asciiBytes(std::u16string_view units) {
    return std::string(units.begin(), units.end());
}

template <class Format>
std::string headBytes(std::int16_t alpha, const PairColour& colour) {
    static constexpr HexPairTable table;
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

namespace {

constexpr HexPairTable kPairs;

template <class Format>
std::size_t openingLength(std::int16_t alpha) {
    return Format::kOpening.size() + (Format::kWritesAlpha ? HexPairTable::length(alpha) : 0);
}

template <class Format>
std::size_t runsLength(const RunPlan& plan) {
    if (Format::kWritesAlpha && !HexPairTable::holds(plan.alpha)) {
        return 0;
    }
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max();
    const std::size_t opening = openingLength<Format>(plan.alpha);
    std::size_t total = 0;
    for (const ColourRun& run : plan.runs) {
        const PairColour& colour = run.colour;
        if (!indicesHold(colour)) {
            continue;
        }
        const std::size_t code = opening + HexPairTable::length(colour.red) +
                                 HexPairTable::length(colour.green) +
                                 HexPairTable::length(colour.blue) + Format::kBeforeText.size() +
                                 Format::kClosing.size();
        // The longest code in place of this one's: a division by a constant costs no division.
        if (run.codes > (most - run.text.size()) / kLongestCodeWithoutText<Format> ||
            most - total < run.codes * code + run.text.size()) {
            throw std::length_error("markup output too long");
        }
        total += run.codes * code + run.text.size();
    }
    return total;
}

// The codes of one run. Where each character has a unit and every pair both digits, the codes lie
// at a stride known here: a long run copies one code put together beside the output, its
// character put in after, and a short one puts each code down piece by piece from the pair
// table, since the first copy waits on the stores that put the code together and for the few
// codes of a run of a short text that wait costs more than the pieces.
template <class Format>
char16_t* putRun(char16_t* out, const Opening<Format>& opening, const ColourRun& run) {
    const PairColour& colour = run.colour;
    const std::u16string_view text = run.text;
    if (text.size() == run.codes && opening.full() && colour.red != 0 && colour.green != 0 &&
        colour.blue != 0) {
        constexpr std::size_t kLongRun = 32;
        if (text.size() < kLongRun) {
            for (const char16_t unit : text) {
                out = putFullHead(out, opening, kPairs, colour);
                *out++ = unit;
                out = put(out, Format::kClosing);
            }
            return out;
        }
        constexpr std::size_t stride = kLongestCodeWithoutText<Format> + 1;
        std::array<char16_t, stride> code;
        put(putFullHead(code.data(), opening, kPairs, colour) + 1, Format::kClosing);
        for (const char16_t unit : text) {
            std::memcpy(out, code.data(), sizeof code);
            out[kLongestHead<Format>] = unit;
            out += stride;
        }
        return out;
    }
    std::array<char16_t, kLongestCodeWithoutText<Format> + 1> code{};
    const std::size_t head =
        static_cast<std::size_t>(putHead(code.data(), opening, kPairs, colour) - code.data());
    const std::u16string_view opened(code.data(), head);
    if (run.codes == 1) {
        out = put(out, opened);
        out = put(out, text);
        return put(out, Format::kClosing);
    }
    if (text.empty()) {
        put(code.data() + head, Format::kClosing);
        const std::size_t length = head + Format::kClosing.size();
        for (std::size_t k = 0; k < run.codes; ++k) {
            std::memcpy(out, code.data(), length * sizeof(char16_t));
            out += length;
        }
        return out;
    }
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t units = characterUnits(text, position);
        out = put(out, opened);
        out = put(out, text.substr(position, units));
        out = put(out, Format::kClosing);
        position += units;
    }
    return out;
}

template <class Format>
void putRuns(const RunPlan& plan, std::span<char16_t> storage) {
    if (Format::kWritesAlpha && !HexPairTable::holds(plan.alpha)) {
        return;
    }
    const Opening<Format> opening(kPairs, plan.alpha);
    char16_t* out = storage.data();
    for (const ColourRun& run : plan.runs) {
        if (indicesHold(run.colour)) {
            out = putRun(out, opening, run);
        }
    }
}

}  // namespace

std::size_t writtenLength(CodeForm form, const RunPlan& plan) {
    return form == CodeForm::Classic ? runsLength<GameCode>(plan) : runsLength<HtmlFontTag>(plan);
}

void writeRuns(CodeForm form, const RunPlan& plan, std::span<char16_t> storage) {
    if (form == CodeForm::Classic) {
        putRuns<GameCode>(plan, storage);
    } else {
        putRuns<HtmlFontTag>(plan, storage);
    }
}

namespace {

// A whole plan written at once, into output reserved for its longest result.
std::u16string writeWhole(CodeForm form, const ColourPlan& plan, WriteOptions options) {
    std::size_t textUnits = 0;
    for (const PlannedCode& code : plan.codes) {
        textUnits += code.text.size();
    }
    std::u16string output;
    output.reserve(longestCodes(form, plan.codes.size(), textUnits));
    appendCodes(output, form, plan, options);
    return output;
}

}  // namespace

std::u16string writeClassic(const ColourPlan& plan, WriteOptions options) {
    return writeWhole(CodeForm::Classic, plan, options);
}

std::u16string writeHtml(const ColourPlan& plan, WriteOptions options) {
    return writeWhole(CodeForm::Html, plan, options);
}

}  // namespace markup
