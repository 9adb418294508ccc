// Colour plans: which colour each character of a text gets, before any markup is written. The
// writers (Writers.h) turn one plan into the classic codes, HTML font tags or compact codes. A
// plan comes from the window's two colours (planned in mainwindow/core), from a multi-stop
// gradient, or from a preset, a named gradient that map makers reach for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Colour.h"
#include "markup/ColourSpaces.h"
#include "markup/Steps.h"

namespace markup {

// A colour as the pair-table indices a code writes (see HexPairTable in Colour.h): each channel's
// byte + 1, or 0 for a channel written without digits, as the window writes a stored value of 0.
struct PairColour {
    std::uint16_t red = 1;
    std::uint16_t green = 1;
    std::uint16_t blue = 1;
    bool operator==(const PairColour&) const = default;
};

// One coloured piece of the text: a character, the whole text for a solid code, or nothing
// where the window codes a pass beyond the end of its text.
struct PlannedCode {
    std::u16string_view text;
    PairColour colour;
};

// The codes in order, and the alpha index that every code of the plan shares. An alpha index
// outside 0..256 cannot be written as a pair, so a writer that writes the alpha pair writes
// nothing for such a plan and one that does not (HTML) ignores it. The texts point into the text
// the plan was made for, which must outlive it.
struct ColourPlan {
    std::int16_t alpha = 256;
    std::vector<PlannedCode> codes;
};

// The same codes in runs of one colour, for a long text whose colour stays for many characters: a
// run of `codes` codes is one code around the whole of its text when `codes` is 1, and otherwise
// one code per character of a text of exactly `codes` characters, or as many codes around nothing
// where its text is empty. The window's plan holds a few hundred runs whatever the text's length,
// since each of its channels steps through at most 257 values. The texts point into the text the
// plan was made for, which must outlive it.
struct ColourRun {
    std::u16string_view text;
    std::size_t codes = 1;
    PairColour colour;
};

struct RunPlan {
    std::int16_t alpha = 256;
    std::vector<ColourRun> runs;
};

// Multi-stop gradients over the characters of a text: 1 to 16 colour stops, optionally at
// positions, interpolated in one colour space. A surrogate pair is one character, as in the
// window. Character i of n sits at i / n along the gradient, as in the window, so the last
// character falls one step short of the last stop; with toEnd it sits at i / (n - 1) and the last
// character carries the last stop. One stop is one solid code around the whole text.
inline constexpr std::size_t kMaxStops = 16;

struct Gradient {
    std::vector<Rgb> stops;
    // Empty (the stops evenly spread from 0 to 1), or one position per stop, each from 0 to 1
    // and none below the one before. Two stops at one position make a hard edge.
    std::vector<double> positions;
    ColourSpace space = ColourSpace::Rgb;
    bool toEnd = false;
    std::uint8_t alpha = 0xFF;
    // In a space with a hue, which way round it turns between two stops.
    HueDirection hue = HueDirection::Shorter;
    // Hard steps instead of a colour per character; toEnd means nothing with them, since the
    // last band always carries the last stop.
    Steps steps{};
};

// Why the gradient cannot colour a text, as a sentence for the user; nullopt when it can.
std::optional<std::string> gradientProblem(const Gradient& gradient);

// The plan of the gradient over `text`, with a code per character (or one code for one stop).
// In rgb with two stops and no positions each channel steps from the first stop by
// (last - first) / n as the window's gradient does, so the classic form of this plan is what the
// window writes for the same colours, alpha and text. Throws std::invalid_argument with the
// text of gradientProblem when the gradient has a problem.
ColourPlan gradientPlan(const Gradient& gradient, std::u16string_view text);

// The codes of gradientPlan for `piece`, the characters of a longer text of `characters`
// characters from character `first` on, so that a long text can be planned and written a piece at
// a time. With one stop the piece is one code of its own. Throws as gradientPlan does.
ColourPlan gradientPlan(const Gradient& gradient, std::u16string_view piece,
                        std::int64_t characters, std::int64_t first);

// The colours of the codes of gradientPlan for any text of `characters` characters: one per
// character, or the one solid colour for one stop. A list of many lines of one length plans
// their colours once. Throws as gradientPlan does.
std::vector<PairColour> gradientColours(const Gradient& gradient, std::int64_t characters);

// The same colours for the characters from `first` on of a text of `characters` characters, one
// per entry of `colours`, for a long text written a piece at a time; with one stop every entry
// is the solid colour.
void gradientColours(const Gradient& gradient, std::int64_t characters, std::int64_t first,
                     std::span<PairColour> colours);

// The same colours in runs of one colour, for `count` characters from `first` on of a text of
// `characters` characters: neighbouring characters of one colour make one run. A long gradient
// changes colour every few hundred characters, so its runs are few.
struct GradientRun {
    PairColour colour;
    std::int64_t characters = 0;
};
void gradientRuns(const Gradient& gradient, std::int64_t characters, std::int64_t first,
                  std::int64_t count, std::vector<GradientRun>& runs);

// Presets: named gradients as stop lists; a user picks one by name instead of giving its colours.
struct Preset {
    std::string_view name;
    std::string_view description;
    std::span<const Rgb> stops;
};

// Every preset, in the order a listing shows them.
std::span<const Preset> presets();

// The preset of that exact name, or nullptr.
const Preset* findPreset(std::string_view name);

// The preset's stops, evenly spread, in rgb.
Gradient gradientOf(const Preset& preset);

}  // namespace markup
