#include "CompactEmitter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "PairIndices.h"
#include "markup/Reader.h"
#include "markup/Writers.h"

namespace markup::detail {

namespace {

bool closeChannel(int a, int b, int tolerance) {
    return std::abs(a - b) <= tolerance;
}

std::uint8_t byteOf(std::int64_t index) {
    return static_cast<std::uint8_t>(index - 1);
}

}  // namespace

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

}  // namespace markup::detail
