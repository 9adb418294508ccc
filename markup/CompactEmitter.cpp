#include "markup/CompactEmitter.h"

#include <cstdlib>

#include "markup/GameReader.h"
#include "markup/HexDigits.h"

namespace markup::detail {

namespace {

bool closeChannel(int a, int b, int tolerance) {
    return std::abs(a - b) <= tolerance;
}

// "|c" + 8 upper-case hex digits, or "|r" for the default colour.
std::u16string_view codeFor(const std::optional<Argb>& colour, char16_t (&code)[10]) {
    code[0] = u'|';
    if (!colour) {
        code[1] = u'r';
        return {code, 2};
    }
    constexpr std::u16string_view hex = u"0123456789ABCDEF";
    const unsigned value = (unsigned{colour->alpha} << 24) | (unsigned{colour->rgb.red} << 16) |
                           (unsigned{colour->rgb.green} << 8) | colour->rgb.blue;
    code[1] = u'c';
    for (int digit = 0; digit < 8; ++digit) {
        code[2 + digit] = hex[(value >> (28 - 4 * digit)) & 0xF];
    }
    return {code, 10};
}

}  // namespace

CompactEmitter::CompactEmitter(int tolerance, std::size_t expectedUnits)
    : tolerance_(tolerance < 0 ? 0 : tolerance) {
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
    char16_t code[10];
    const std::u16string_view separator = codeFor(open.inForce, code);
    out_.insert(open.at, separator);
    for (OpenCode& later : openCodes_) {
        if (later.at > open.at) {
            later.at += separator.size();
        }
    }
}

void CompactEmitter::putColour(const std::optional<Argb>& colour) {
    char16_t code[10];
    append(codeFor(colour, code));
    barOpen_ = false;
    loneCrOpen_ = false;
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

void CompactEmitter::putBlank(const Blank& blank) {
    if (loneCrOpen_ && blank.units.front() == u'\n') {
        putSeparator();
    }
    append(blank.units);
    barOpen_ = false;
    loneCrOpen_ = blank.units.back() == u'\r' && !blank.joinsNext;
}

// Where among the pending blanks the code of a new run goes: between a lone CR and a LF, where it
// parts them for free; otherwise before the first blank that stood in another colour than the
// one in force, so text that is already compact is written as it was; never inside a CR LF pair.
std::size_t CompactEmitter::switchPoint() const {
    const std::size_t count = pending_.size();
    for (std::size_t k = 1; k < count; ++k) {
        const Blank& before = pending_[k - 1];
        if (!before.joinsNext && before.units.back() == u'\r' &&
            pending_[k].units.front() == u'\n') {
            return k;
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (!sameRun(pending_[k].colour, inForce_)) {
            return k > 0 && pending_[k - 1].joinsNext ? k + 1 : k;
        }
    }
    return count;
}

// Writes the pending blanks, with the code for `colour` among them when it starts a new run.
void CompactEmitter::runInto(const std::optional<Argb>& colour) {
    const bool newRun = !sameRun(colour, inForce_);
    const std::size_t at = newRun ? switchPoint() : pending_.size();
    for (std::size_t k = 0; k < pending_.size(); ++k) {
        if (k == at) {
            switchTo(colour);
        }
        putBlank(pending_[k]);
    }
    if (newRun && at == pending_.size()) {
        switchTo(colour);
    }
    pending_.clear();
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
    loneCrOpen_ = false;
}

void CompactEmitter::blank(std::u16string_view units, std::optional<Argb> colour, bool joinsNext) {
    if (!units.empty()) {
        pending_.push_back({units, colour, joinsNext});
    }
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

}  // namespace markup::detail
