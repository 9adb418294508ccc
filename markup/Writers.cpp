#include "markup/Writers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Characters.h"
#include "markup/CodeShape.h"
#include "markup/Reader.h"

namespace markup {

namespace {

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

// The compact form.

using detail::fewerCharactersThan;
using detail::nextMarkupUnit;

namespace {

// Writes drawn text back as the shortest game markup that draws it the same way: one colour code
// per run of characters in the same drawn colour (alpha ignored, or within a tolerance), no code
// for whitespace and line breaks, which show no colour and go wherever the next code costs
// least, and no reset between codes, since a code replaces the one before it.
class CompactEmitter {
public:
    // Colours whose every channel differs by at most `tolerance` draw as one run, in the colour
    // of the run's first character.
    explicit CompactEmitter(int tolerance, std::size_t expectedUnits,
                            std::optional<Argb> inForce = std::nullopt);

    // The colour of the run in force: the first colour of its run.
    const std::optional<Argb>& inForce() const { return inForce_; }

    // Drawn characters in `colour` (nullopt is the default colour), the first not whitespace and
    // none a line break. Whitespace among them and after them stays in their run.
    void visible(std::u16string_view units, std::optional<Argb> colour);

    // Whitespace or one line break as it is to be written, in the colour it stood in. A CR whose
    // LF follows in the next blank sets `joinsNext`, so no code ever parts the pair; a lone CR
    // break followed by a LF break is kept apart so that they read back as two breaks.
    void blank(std::u16string_view units, std::optional<Argb> colour, bool joinsNext = false);

    // Takes out what is written so far and can no longer change: all of it but from a drawn "c"
    // that may yet need a separator before it. Blanks still waiting for the next run stay.
    std::u16string takeSettled();

    // Ends the text in `endColour` (a reset when that is the default and a colour is in force).
    std::u16string finish(std::optional<Argb> endColour);

    // While set, what is settled goes to `drain` as long stretches of waiting blanks are written,
    // so that they are never held whole as output.
    void drainTo(const std::function<void(std::u16string_view)>* drain) { drain_ = drain; }

private:
    // Where the code of the next run goes among the blanks waiting for it, which is known before
    // that run is: between the first lone CR and the LF after it, where it parts them for free;
    // else, with no such pair, before the first blank that stood in another colour than the run
    // in force (after it, when it is the LF of a CR LF pair), so text that is already compact is
    // written as it was. The blanks before that place are written as they come.
    enum class Waiting : std::uint8_t {
        // No blank has yet stood in another colour: a code would go after all of them.
        None,
        // The code of a new run, if one comes, goes before the held blanks.
        BeforeHeld,
        // After a lone CR and before a LF: every such place among the held blanks gets a code,
        // the next run's when one comes, else the separator in the colour in force.
        AtMarks,
    };

    // A drawn "c" right after a drawn bar, at `at` of the output, not yet known to draw as it
    // stands; a separator in the colour then in force goes before it if it does not.
    struct OpenCode {
        std::size_t at;
        std::optional<Argb> inForce;
    };

    // The held blanks are runs of one unit (whitespace, CR, LF or the "|n" of a break: all
    // ASCII), each its unit's byte followed by how many more of it there are, 7 bits a byte with
    // the top bit set, lowest first; this byte marks a place for a code among them.
    static constexpr unsigned char kCodeMark = 0;
    static constexpr unsigned char kMoreBit = 0x80;

    bool sameRun(const std::optional<Argb>& a, const std::optional<Argb>& b) const;
    void append(std::u16string_view units);
    void settleOpenCodes();
    void insertSeparator(const OpenCode& open);
    void afterBar(char16_t next);
    void switchTo(const std::optional<Argb>& colour);
    void putColour(const std::optional<Argb>& colour);
    void putSeparator();
    void putBlank(std::u16string_view units);
    void hold(std::u16string_view units);
    void holdMark();
    void closeHeldRun();
    void putHeld(const std::optional<Argb>& markColour);
    void runInto(const std::optional<Argb>& colour);

    int tolerance_;
    std::u16string out_;
    std::optional<Argb> inForce_;
    std::vector<OpenCode> openCodes_;
    // The blanks since the last run: whether there are any, and what the last of them was.
    bool blanksWaiting_ = false;
    bool lastBlankLoneCr_ = false;
    bool lastBlankJoinsNext_ = false;
    Waiting waiting_ = Waiting::None;
    std::deque<unsigned char> held_;
    // The last run of held blanks, not yet in held_.
    char16_t runUnit_ = 0;
    std::size_t runLength_ = 0;
    const std::function<void(std::u16string_view)>* drain_ = nullptr;
    // The last unit written is a drawn bar, which must not be followed by c, r or n as written.
    bool barOpen_ = false;
};

bool closeChannel(int a, int b, int tolerance) {
    return std::abs(a - b) <= tolerance;
}

// "|c" + 8 upper-case hex digits, or "|r" for the default colour.
std::u16string_view codeFor(const std::optional<Argb>& colour, char16_t (&code)[kGameCodeHead]) {
    if (!colour) {
        constexpr std::u16string_view reset = spelled<char16_t, kResetCode>();
        std::copy(reset.begin(), reset.end(), code);
        return {code, reset.size()};
    }
    return {code, static_cast<std::size_t>(putGameCodeHead(code, *colour) - code)};
}

CompactEmitter::CompactEmitter(int tolerance, std::size_t expectedUnits,
                               std::optional<Argb> inForce)
    : tolerance_(tolerance < 0 ? 0 : tolerance), inForce_(inForce) {
    out_.reserve(expectedUnits);
}

bool CompactEmitter::sameRun(const std::optional<Argb>& a, const std::optional<Argb>& b) const {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    if (tolerance_ == 0) {
        return a->rgb == b->rgb;
    }
    return closeChannel(a->rgb.red, b->rgb.red, tolerance_) &&
           closeChannel(a->rgb.green, b->rgb.green, tolerance_) &&
           closeChannel(a->rgb.blue, b->rgb.blue, tolerance_);
}

void CompactEmitter::append(std::u16string_view units) {
    if (units.size() == 1) {
        out_.push_back(units.front());
    } else {
        out_ += units;
    }
    if (!openCodes_.empty()) {
        settleOpenCodes();
    }
}

// A drawn bar followed by a drawn "c" is drawn only when the 8 characters after the "c" in the
// written text are not all hex digits, which is known once 8 characters follow it (or the text
// ends). Where they do read as a code, a separator goes between the bar and the "c". A separator
// starts with a bar, so it never makes another open "c" read as a code.
void CompactEmitter::settleOpenCodes() {
    while (!openCodes_.empty()) {
        const OpenCode open = openCodes_.front();
        const std::u16string_view after = std::u16string_view(out_).substr(open.at + 1);
        if (fewerCharactersThan(after, 0, 8)) {
            return;
        }
        openCodes_.erase(openCodes_.begin());
        if (readHexColour(after.data(), 8)) {
            insertSeparator(open);
        }
    }
}

void CompactEmitter::insertSeparator(const OpenCode& open) {
    char16_t code[kGameCodeHead];
    const std::u16string_view separator = codeFor(open.inForce, code);
    out_.insert(open.at, separator);
    for (OpenCode& later : openCodes_) {
        if (later.at > open.at) {
            later.at += separator.size();
        }
    }
}

void CompactEmitter::putColour(const std::optional<Argb>& colour) {
    char16_t code[kGameCodeHead];
    append(codeFor(colour, code));
    barOpen_ = false;
}

void CompactEmitter::switchTo(const std::optional<Argb>& colour) {
    putColour(colour);
    inForce_ = colour;
}

// Markup that draws nothing and changes no colour: the code in force again, or a reset when
// there is none.
void CompactEmitter::putSeparator() {
    putColour(inForce_);
}

// The drawn unit `next` follows a drawn bar in the written text.
void CompactEmitter::afterBar(char16_t next) {
    switch (next) {
        case u'r':
        case u'R':
        case u'n':
        case u'N':
            putSeparator();
            break;
        case u'c':
        case u'C':
            openCodes_.push_back({out_.size(), inForce_});
            break;
        default:
            break;
    }
}

void CompactEmitter::putBlank(std::u16string_view units) {
    append(units);
    barOpen_ = false;
}

void CompactEmitter::hold(std::u16string_view units) {
    for (const char16_t unit : units) {
        if (runLength_ > 0 && unit == runUnit_) {
            ++runLength_;
            continue;
        }
        closeHeldRun();
        runUnit_ = unit;
        runLength_ = 1;
    }
}

void CompactEmitter::holdMark() {
    closeHeldRun();
    held_.push_back(kCodeMark);
}

void CompactEmitter::closeHeldRun() {
    if (runLength_ == 0) {
        return;
    }
    held_.push_back(static_cast<unsigned char>(runUnit_));
    for (std::size_t more = runLength_ - 1; more > 0; more >>= 7) {
        held_.push_back(static_cast<unsigned char>(kMoreBit | (more & 0x7F)));
    }
    runLength_ = 0;
}

// Writes the held blanks, `markColour`'s code at each mark among them. A long stretch goes out in
// slices, each drained once it is settled.
void CompactEmitter::putHeld(const std::optional<Argb>& markColour) {
    closeHeldRun();
    if (held_.empty()) {
        return;
    }
    constexpr std::size_t kSlice = std::size_t{1} << 16;
    std::u16string slice;
    std::size_t sinceDrained = 0;
    const auto putSlice = [&] {
        if (!slice.empty()) {
            append(slice);
            slice.clear();
        }
    };
    const auto counted = [&] {
        if (++sinceDrained == kSlice) {
            putSlice();
            sinceDrained = 0;
            if (drain_ != nullptr) {
                (*drain_)(takeSettled());
            }
        }
    };
    while (!held_.empty()) {
        const unsigned char unit = held_.front();
        held_.pop_front();
        if (unit == kCodeMark) {
            putSlice();
            putColour(markColour);
            counted();
            continue;
        }
        std::size_t more = 0;
        for (int shift = 0; !held_.empty() && (held_.front() & kMoreBit) != 0; shift += 7) {
            more |= std::size_t{held_.front() & 0x7Fu} << shift;
            held_.pop_front();
        }
        for (std::size_t k = 0; k <= more; ++k) {
            slice.push_back(unit);
            counted();
        }
    }
    putSlice();
    barOpen_ = false;
}

// Writes what waits for the run in `colour`, with that run's code where it goes when it is a new
// run.
void CompactEmitter::runInto(const std::optional<Argb>& colour) {
    const bool newRun = !sameRun(colour, inForce_);
    switch (waiting_) {
        case Waiting::None:
            if (newRun) {
                switchTo(colour);
            }
            break;
        case Waiting::BeforeHeld:
            if (newRun) {
                switchTo(colour);
            }
            putHeld(inForce_);
            break;
        case Waiting::AtMarks:
            // The first mark takes the new run's code; the later ones part their CR and LF in the
            // colour then in force, which is the same.
            putHeld(newRun ? colour : inForce_);
            if (newRun) {
                inForce_ = colour;
            }
            break;
    }
    waiting_ = Waiting::None;
    blanksWaiting_ = false;
    lastBlankLoneCr_ = false;
    lastBlankJoinsNext_ = false;
}

void CompactEmitter::visible(std::u16string_view units, std::optional<Argb> colour) {
    if (units.empty()) {
        return;
    }
    runInto(colour);
    if (barOpen_) {
        afterBar(units.front());
    }
    std::size_t from = 0;
    for (;;) {
        // No line break stands among the units, so the next markup unit is a bar.
        const std::size_t bar = nextMarkupUnit(units.data(), from, units.size());
        if (bar == units.size()) {
            append(units.substr(from));
            barOpen_ = false;
            break;
        }
        append(units.substr(from, bar + 1 - from));
        from = bar + 1;
        if (from == units.size()) {
            barOpen_ = true;
            break;
        }
        afterBar(units[from]);
    }
}

void CompactEmitter::blank(std::u16string_view units, std::optional<Argb> colour, bool joinsNext) {
    if (units.empty()) {
        return;
    }
    const bool afterLoneCr = blanksWaiting_ && lastBlankLoneCr_ && units.front() == u'\n';
    switch (waiting_) {
        case Waiting::None:
            if (afterLoneCr) {
                waiting_ = Waiting::AtMarks;
                holdMark();
                hold(units);
            } else if (!sameRun(colour, inForce_)) {
                waiting_ = Waiting::BeforeHeld;
                if (blanksWaiting_ && lastBlankJoinsNext_) {
                    putBlank(units);
                } else {
                    hold(units);
                }
            } else {
                putBlank(units);
            }
            break;
        case Waiting::BeforeHeld:
            if (afterLoneCr) {
                // The code goes here rather than before the held blanks, which go out as they are.
                putHeld(inForce_);
                waiting_ = Waiting::AtMarks;
                holdMark();
            }
            hold(units);
            break;
        case Waiting::AtMarks:
            if (afterLoneCr) {
                holdMark();
            }
            hold(units);
            break;
    }
    blanksWaiting_ = true;
    lastBlankLoneCr_ = units.back() == u'\r' && !joinsNext;
    lastBlankJoinsNext_ = joinsNext;
}

std::u16string CompactEmitter::takeSettled() {
    const std::size_t settled = openCodes_.empty() ? out_.size() : openCodes_.front().at;
    std::u16string taken(out_, 0, settled);
    out_.erase(0, settled);
    for (OpenCode& open : openCodes_) {
        open.at -= settled;
    }
    return taken;
}

std::u16string CompactEmitter::finish(std::optional<Argb> endColour) {
    runInto(endColour);
    // A bar at the very end is not drawn; a second one after it is the one left out.
    if (barOpen_) {
        out_ += u'|';
    }
    // A "c" with fewer than 8 characters after it would lose the bar before it. The last one is
    // settled first: the separator it gets may give an earlier one enough characters.
    while (!openCodes_.empty()) {
        const OpenCode open = openCodes_.back();
        openCodes_.pop_back();
        const std::u16string_view after = std::u16string_view(out_).substr(open.at + 1);
        if (fewerCharactersThan(after, 0, 8) || readHexColour(after.data(), 8)) {
            insertSeparator(open);
        }
    }
    return std::move(out_);
}

// Hands drawn units to the emitter: whitespace before the first other character of each line as
// blanks, since it may go before or after a code; from that character to the end of the line as
// visible text of one run; each CR, LF or CR LF as a blank. `lfFollows` tells whether the units
// after these start with a LF, which a CR at the very end pairs with.
void emitDrawn(CompactEmitter& emitter, std::u16string_view units,
               const std::optional<Argb>& colour, bool lfFollows) {
    std::size_t at = 0;
    while (at < units.size()) {
        const char16_t unit = units[at];
        if (unit == u'\r' && at + 1 < units.size() && units[at + 1] == u'\n') {
            emitter.blank(units.substr(at, 2), colour);
            at += 2;
        } else if (unit == u'\r' || unit == u'\n') {
            const bool pairs = unit == u'\r' && at + 1 == units.size() && lfFollows;
            emitter.blank(units.substr(at, 1), colour, pairs);
            ++at;
        } else if (takesNoCode(unit)) {
            emitter.blank(units.substr(at, 1), colour);
            ++at;
        } else {
            std::size_t end = nextMarkupUnit(units.data(), at, units.size());
            while (end < units.size() && units[end] == u'|') {
                end = nextMarkupUnit(units.data(), end + 1, units.size());
            }
            emitter.visible(units.substr(at, end - at), colour);
            at = end;
        }
    }
}

std::uint8_t byteOf(std::int64_t index) {
    return static_cast<std::uint8_t>(index - 1);
}

// A code per character: each draws its character as it stands, a CR and a LF of two codes
// included, which the classic codes between them part into two line breaks.
void emitCodes(CompactEmitter& emitter, const ColourPlan& plan) {
    const std::uint8_t alpha = byteOf(plan.alpha);
    for (const PlannedCode& code : plan.codes) {
        const PairColour& c = code.colour;
        if (!indicesHold(c)) {
            continue;
        }
        const Argb colour{alpha, {byteOf(c.red), byteOf(c.green), byteOf(c.blue)}};
        emitDrawn(emitter, code.text, colour, false);
    }
}

}  // namespace

std::u16string writeCompact(std::span<const ColouredSpan> spans, int mergeTolerance) {
    std::size_t units = 0;
    for (const ColouredSpan& span : spans) {
        units += span.text.size();
    }
    CompactEmitter emitter(mergeTolerance, units + 16);
    for (std::size_t k = 0; k < spans.size(); ++k) {
        bool lfFollows = false;
        const std::u16string_view text = spans[k].text;
        for (std::size_t next = k + 1; !text.empty() && text.back() == u'\r' && next < spans.size();
             ++next) {
            if (!spans[next].text.empty()) {
                lfFollows = spans[next].text.front() == u'\n';
                break;
            }
        }
        emitDrawn(emitter, spans[k].text, spans[k].colour, lfFollows);
    }
    return emitter.finish(std::nullopt);
}

namespace {

// Hands the reading of `gameText` to the emitter; returns the colour in force at its end.
std::optional<Argb> emitReading(CompactEmitter& emitter, std::u16string_view gameText) {
    return forEachDrawnPiece(gameText,
                             [&](const DrawnPiece& piece) {
                                 const std::u16string_view units =
                                     gameText.substr(piece.begin, piece.length);
                                 if (piece.kind == DrawnPiece::Kind::Break) {
                                     emitter.blank(units, piece.colour);
                                 } else {
                                     emitDrawn(emitter, units, piece.colour, false);
                                 }
                             })
        .endColour;
}

}  // namespace

std::u16string compactMarkup(std::u16string_view gameText, int mergeTolerance) {
    CompactEmitter emitter(mergeTolerance, gameText.size() + 16);
    const std::optional<Argb> endColour = emitReading(emitter, gameText);
    return emitter.finish(endColour);
}

struct CompactPieces::Writer {
    CompactEmitter emitter;
};

CompactPieces::CompactPieces(int mergeTolerance)
    : writer_(std::make_unique<Writer>(
          Writer{CompactEmitter(mergeTolerance, kCompactPieceUnits + 16)})) {}

CompactPieces::~CompactPieces() = default;

void CompactPieces::next(std::u16string_view piece, const Put& put) {
    // The piece is read after the code of the colour the text before it left in force, which
    // draws nothing and cannot join what follows: that code is complete.
    std::u16string prefixed;
    std::u16string_view read = piece;
    if (drawnColour_) {
        char16_t code[kGameCodeHead];
        prefixed.reserve(piece.size() + std::size(code));
        prefixed.append(codeFor(drawnColour_, code)).append(piece);
        read = prefixed;
    }
    writer_->emitter.drainTo(&put);
    drawnColour_ = emitReading(writer_->emitter, read);
    writer_->emitter.drainTo(nullptr);
    put(writer_->emitter.takeSettled());
}

void CompactPieces::next(const ColourPlan& piece, const Put& put) {
    writer_->emitter.drainTo(&put);
    if (HexPairTable::holds(piece.alpha)) {
        emitCodes(writer_->emitter, piece);
    }
    writer_->emitter.drainTo(nullptr);
    put(writer_->emitter.takeSettled());
}

void CompactPieces::finish(const Put& put) {
    writer_->emitter.drainTo(&put);
    const std::u16string rest = writer_->emitter.finish(drawnColour_);
    writer_->emitter.drainTo(nullptr);
    put(rest);
}

namespace {

// Gathers what a CompactPieces call puts, for the calls that return it whole.
struct Gathered {
    std::u16string units;
    CompactPieces::Put put() {
        return [this](std::u16string_view slice) { units.append(slice); };
    }
};

}  // namespace

std::u16string CompactPieces::next(std::u16string_view piece) {
    Gathered gathered;
    next(piece, gathered.put());
    return std::move(gathered.units);
}

std::u16string CompactPieces::next(const ColourPlan& piece) {
    Gathered gathered;
    next(piece, gathered.put());
    return std::move(gathered.units);
}

std::u16string CompactPieces::finish() {
    Gathered gathered;
    finish(gathered.put());
    return std::move(gathered.units);
}

std::size_t compactPieceEnd(std::u16string_view gameText, std::size_t atLeast) {
    constexpr int kSettling = 9;
    const auto barWithin = [&](std::size_t at) {
        for (int characters = 0; characters < kSettling && at > 0; ++characters) {
            --at;
            if (at > 0 && isLowSurrogate(gameText[at]) && isHighSurrogate(gameText[at - 1])) {
                --at;
            }
            if (gameText[at] == u'|') {
                return true;
            }
        }
        return false;
    };
    for (std::size_t at = std::max<std::size_t>(atLeast, 1); at < gameText.size(); ++at) {
        if (isLowSurrogate(gameText[at]) || (gameText[at - 1] == u'\r' && gameText[at] == u'\n') ||
            barWithin(at)) {
            continue;
        }
        return at;
    }
    return gameText.size();
}

std::u16string stripMarkup(std::u16string_view gameText) {
    CompactEmitter emitter(0, gameText.size() + 16);
    forEachDrawnPiece(gameText, [&](const DrawnPiece& piece) {
        const std::u16string_view units = gameText.substr(piece.begin, piece.length);
        if (piece.kind == DrawnPiece::Kind::Break) {
            emitter.blank(units.front() == u'|' ? std::u16string_view(u"\r\n") : units,
                          std::nullopt);
        } else {
            emitDrawn(emitter, units, std::nullopt, false);
        }
    });
    return emitter.finish(std::nullopt);
}

void forEachStrippedPiece(std::u16string_view gameText,
                          const std::function<void(std::u16string_view)>& visit) {
    CompactEmitter emitter(0, kStripPieceUnits + 16);
    std::size_t sinceDrained = 0;
    const auto read = [&](std::size_t units) {
        sinceDrained += units;
        if (sinceDrained >= kStripPieceUnits) {
            sinceDrained = 0;
            const std::u16string settled = emitter.takeSettled();
            if (!settled.empty()) {
                visit(settled);
            }
        }
    };
    forEachDrawnPiece(gameText, [&](const DrawnPiece& piece) {
        std::u16string_view units = gameText.substr(piece.begin, piece.length);
        if (piece.kind == DrawnPiece::Kind::Break) {
            emitter.blank(units.front() == u'|' ? std::u16string_view(u"\r\n") : units,
                          std::nullopt);
            read(units.size());
            return;
        }
        // A long stretch of drawn text, such as a text without markup or line breaks, is handed
        // over in slices: without colour, whitespace at the start of a slice is written as the
        // same whitespace within the run, and a bar at the end of one is still open at the next.
        while (!units.empty()) {
            std::size_t slice = std::min(units.size(), kStripPieceUnits);
            if (slice < units.size() && isHighSurrogate(units[slice - 1])) {
                --slice;
            }
            emitDrawn(emitter, units.substr(0, slice), std::nullopt, false);
            units.remove_prefix(slice);
            read(slice);
        }
    });
    const std::u16string rest = emitter.finish(std::nullopt);
    if (!rest.empty()) {
        visit(rest);
    }
}

std::u16string writeCompact(const ColourPlan& plan, int mergeTolerance) {
    if (!HexPairTable::holds(plan.alpha)) {
        return {};
    }
    const bool characterEach = std::all_of(
        plan.codes.begin(), plan.codes.end(),
        [](const PlannedCode& code) { return characterUnits(code.text, 0) == code.text.size(); });
    if (!characterEach) {
        // A code around more than one character is read as markup within its classic code, so
        // the compact form is what that reading draws.
        return compactMarkup(writeClassic(plan), mergeTolerance);
    }
    CompactEmitter emitter(mergeTolerance, plan.codes.size() + 16);
    emitCodes(emitter, plan);
    return emitter.finish(std::nullopt);
}

}  // namespace markup
