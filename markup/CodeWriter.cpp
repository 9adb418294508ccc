// The classic and the HTML forms: a code, or a font tag, for each code of a plan or each run of a
// plan in runs, written into UTF-16 through the slot writer.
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
#include "markup/ExactCodes.h"
#include "markup/Writers.h"

namespace markup {

namespace {

using detail::indicesHold;

// The codes themselves are written by the slot writer (ExactCodes.h); here the plans are walked
// and the output grown. A build of a long text writes a million codes, most of one colour with
// its neighbour, so each colour's code is made once and copied.

bool onlyWhitespace(std::u16string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), takesNoCode<char16_t>);
}

template <class Shape>
constexpr std::size_t kLongestCodeWithoutText = kFullHeadLength<Shape> + Shape::kClosing.size();

// The codes go through a buffer that stays in cache and on to the output a buffer at a time:
// growing the output to its longest first would write every unit twice, once as the zero that
// resizing fills in. A code too long for the buffer is written straight into the output.
template <class Shape>
void appendFormatted(std::u16string& output, const ColourPlan& plan, WriteOptions options) {
    if (Shape::kWritesAlpha && !HexPairTable::holds(plan.alpha)) {
        return;
    }
    const CodeOpening<char16_t, Shape> opening(plan.alpha);
    constexpr std::size_t kBufferUnits = 4096;
    constexpr std::size_t kCodeRoom = kLongestCodeWithoutText<Shape>;
    std::array<char16_t, kBufferUnits> buffer;
    char16_t* out = buffer.data();
    const auto room = [&] { return static_cast<std::size_t>(buffer.data() + kBufferUnits - out); };
    // The last full code of one unit in the buffer and its colour: the next code of that colour
    // is copied from it.
    const char16_t* lastShort = nullptr;
    PairColour lastColour;
    for (const PlannedCode& planned : plan.codes) {
        const std::u16string_view text = planned.text;
        const PairColour& colour = planned.colour;
        const bool bare = options.skipWhitespace && onlyWhitespace(text);
        if (!bare && !indicesHold(colour)) {
            continue;
        }
        if (room() < kCodeRoom + text.size()) {
            output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
            out = buffer.data();
            lastShort = nullptr;
            if (kCodeRoom + text.size() > kBufferUnits) {
                const std::size_t start = output.size();
                output.resize(start + kLongestCodeWithoutText<Shape> + text.size());
                char16_t* const end =
                    bare ? std::copy(text.begin(), text.end(), output.data() + start)
                         : putCodeAround(output.data() + start, colourCode(opening, colour), text);
                output.resize(static_cast<std::size_t>(end - output.data()));
                continue;
            }
        }
        if (bare) {
            out = std::copy(text.begin(), text.end(), out);
        } else if (text.size() == 1 && opening.fullWith(colour)) {
            if (lastShort != nullptr && colour == lastColour) {
                out = putRepeatedCode<Shape>(out, lastShort, text.front());
            } else {
                lastShort = out;
                lastColour = colour;
                out = putPiecedCode(out, opening, colour, text);
            }
        } else {
            out = putCodeAround(out, colourCode(opening, colour), text);
        }
    }
    output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
}

template <class Shape>
std::string headBytes(std::int16_t alpha, const PairColour& colour) {
    const auto code = colourCode(CodeOpening<char, Shape>(alpha), colour);
    return std::string(code.units.data(), code.head);
}

}  // namespace

std::string codeHeadBytes(CodeForm form, std::int16_t alpha, const PairColour& colour) {
    if (!HexPairTable::holds(alpha) || !indicesHold(colour)) {
        throw std::out_of_range("colour index outside 0..256");
    }
    return form == CodeForm::Classic ? headBytes<GameCodeShape>(alpha, colour)
                                     : headBytes<FontTagShape>(alpha, colour);
}

std::string codeClosingBytes(CodeForm form) {
    return std::string(form == CodeForm::Classic ? GameCodeShape::kClosing
                                                 : FontTagShape::kClosing);
}

void appendCodes(std::u16string& output, CodeForm form, const ColourPlan& plan,
                 WriteOptions options) {
    if (form == CodeForm::Classic) {
        appendFormatted<GameCodeShape>(output, plan, options);
    } else {
        appendFormatted<FontTagShape>(output, plan, options);
    }
}

std::size_t longestCodes(CodeForm form, std::size_t codes, std::size_t textUnits) {
    const std::size_t longest = form == CodeForm::Classic ? kLongestCodeWithoutText<GameCodeShape>
                                                          : kLongestCodeWithoutText<FontTagShape>;
    if (codes > (std::numeric_limits<std::size_t>::max() - textUnits) / longest) {
        throw std::length_error("markup output too long");
    }
    return codes * longest + textUnits;
}

namespace {

template <class Shape>
std::size_t runsLength(const RunPlan& plan) {
    if (Shape::kWritesAlpha && !HexPairTable::holds(plan.alpha)) {
        return 0;
    }
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max();
    const std::size_t opening =
        Shape::kOpening.size() + (Shape::kWritesAlpha ? HexPairTable::length(plan.alpha) : 0);
    std::size_t total = 0;
    for (const ColourRun& run : plan.runs) {
        const PairColour& colour = run.colour;
        if (!indicesHold(colour)) {
            continue;
        }
        const std::size_t code =
            opening + HexPairTable::length(colour.red) + HexPairTable::length(colour.green) +
            HexPairTable::length(colour.blue) + Shape::kBeforeText.size() + Shape::kClosing.size();
        // The longest code in place of this one's: a division by a constant costs no division.
        if (run.codes > (most - run.text.size()) / kLongestCodeWithoutText<Shape> ||
            most - total < run.codes * code + run.text.size()) {
            throw std::length_error("markup output too long");
        }
        total += run.codes * code + run.text.size();
    }
    return total;
}

template <class Shape>
void putRuns(const RunPlan& plan, std::span<char16_t> storage) {
    if (Shape::kWritesAlpha && !HexPairTable::holds(plan.alpha)) {
        return;
    }
    const CodeOpening<char16_t, Shape> opening(plan.alpha);
    char16_t* out = storage.data();
    const char16_t* const end = storage.data() + storage.size();
    for (const ColourRun& run : plan.runs) {
        if (indicesHold(run.colour)) {
            out = putRunCodes(out, end, opening, run.colour, run.text, run.codes, characterUnits);
        }
    }
}

}  // namespace

std::size_t writtenLength(CodeForm form, const RunPlan& plan) {
    return form == CodeForm::Classic ? runsLength<GameCodeShape>(plan)
                                     : runsLength<FontTagShape>(plan);
}

void writeRuns(CodeForm form, const RunPlan& plan, std::span<char16_t> storage) {
    if (form == CodeForm::Classic) {
        putRuns<GameCodeShape>(plan, storage);
    } else {
        putRuns<FontTagShape>(plan, storage);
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
