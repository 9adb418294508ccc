// Writes drawn text back as the shortest game markup that draws it the same way: one colour code
// per run of characters in the same drawn colour (alpha ignored, or within a tolerance), no code
// for whitespace and line breaks, which show no colour and go wherever the next code costs
// least, and no reset between codes, since a code replaces the one before it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Colour.h"

namespace markup::detail {

class CompactEmitter {
public:
    // Colours whose every channel differs by at most `tolerance` draw as one run, in the colour
    // of the run's first character.
    explicit CompactEmitter(int tolerance, std::size_t expectedUnits);

    // Drawn characters in `colour` (nullopt is the default colour), the first not whitespace and
    // none a line break. Whitespace among them and after them stays in their run.
    void visible(std::u16string_view units, std::optional<Argb> colour);

    // Whitespace or one line break as it is to be written, in the colour it stood in. A CR whose
    // LF follows in the next blank sets `joinsNext`, so no code ever parts the pair; a lone CR
    // break followed by a LF break is kept apart so that they read back as two breaks.
    void blank(std::u16string_view units, std::optional<Argb> colour, bool joinsNext = false);

    // Ends the text in `endColour` (a reset when that is the default and a colour is in force).
    std::u16string finish(std::optional<Argb> endColour);

private:
    struct Blank {
        std::u16string_view units;
        std::optional<Argb> colour;
        bool joinsNext;
    };

    // A drawn "c" right after a drawn bar, at `at` of the output, not yet known to draw as it
    // stands; a separator in the colour then in force goes before it if it does not.
    struct OpenCode {
        std::size_t at;
        std::optional<Argb> inForce;
    };

    bool sameRun(const std::optional<Argb>& a, const std::optional<Argb>& b) const;
    void append(std::u16string_view units);
    void settleOpenCodes();
    void insertSeparator(const OpenCode& open);
    void afterBar(char16_t next);
    void switchTo(const std::optional<Argb>& colour);
    void putColour(const std::optional<Argb>& colour);
    void putSeparator();
    void putBlank(const Blank& blank);
    void runInto(const std::optional<Argb>& colour);
    std::size_t switchPoint() const;

    int tolerance_;
    std::u16string out_;
    std::optional<Argb> inForce_;
    std::vector<Blank> pending_;
    std::vector<OpenCode> openCodes_;
    // The last unit written is a drawn bar, which must not be followed by c, r or n as written.
    bool barOpen_ = false;
    // The last unit written is a CR break of its own, which must not be followed by a LF.
    bool loneCrOpen_ = false;
};

}  // namespace markup::detail
