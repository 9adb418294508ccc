// The engine of the compact form and of stripped text: drawn text handed to it as visible runs
// and blanks comes out as the shortest game markup that draws it the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/CodeShape.h"
#include "markup/Colour.h"
#include "markup/ColourPlan.h"

namespace markup::detail {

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

// "|c" + 8 upper-case hex digits, or "|r" for the default colour.
std::u16string_view codeFor(const std::optional<Argb>& colour, char16_t (&code)[kGameCodeHead]);

// Hands drawn units to the emitter: whitespace before the first other character of each line as
// blanks, since it may go before or after a code; from that character to the end of the line as
// visible text of one run; each CR, LF or CR LF as a blank. `lfFollows` tells whether the units
// after these start with a LF, which a CR at the very end pairs with.
void emitDrawn(CompactEmitter& emitter, std::u16string_view units,
               const std::optional<Argb>& colour, bool lfFollows);

// A code per character: each draws its character as it stands, a CR and a LF of two codes
// included, which the classic codes between them part into two line breaks.
void emitCodes(CompactEmitter& emitter, const ColourPlan& plan);

// Hands the reading of `gameText` to the emitter; returns the colour in force at its end.
std::optional<Argb> emitReading(CompactEmitter& emitter, std::u16string_view gameText);

}  // namespace markup::detail
