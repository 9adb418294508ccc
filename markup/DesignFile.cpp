/*
 * Turns a gradient design into JSON text and reads such text back. Reading parses the text, then
 * designOf builds the design field by field through small readers that throw a Refusal at the
 * first problem they find. readDesignFile catches that and completes it into a sentence, so its
 * result holds either a design or the reason there is none. No state is kept between calls. A
 * field added to the format needs a place in kFields, designOf and designFileText alike, or files
 * written here would be refused or lose it.
 */
#include "markup/DesignFile.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <set>

#include "markup/ColourPlan.h"

namespace markup {
namespace {

using nlohmann::json;

// Every field the version reads; anything else is a file of another kind or a later version.
const std::set<std::string> kFields = {"format",     "version", "stops",   "space",
                                       "hue",        "steps",   "alpha",   "to-end",
                                       "skip-space", "compact", "per-line"};
// More bands than the designer offers, which no text the game shows could draw.
constexpr std::int64_t kMostSteps = 999;

// The eight bytes are the '#', six digits and the terminating NUL. Digits are written in upper
// case, though colourOf reads either case.
std::string hexColour(Rgb colour) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
    return digits;
}

// -1 marks a character that is no hex digit; callers must test for it before doing arithmetic with
// the result.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Accepts exactly '#' and six digits. The length test comes first because the indexing below
// relies on seven characters.
std::optional<Rgb> colourOf(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    std::uint8_t bytes[3];
    // Channel k has its digits at 1 + 2k and 2 + 2k: in "#1A2B3C", k = 1 reads '2' and 'B', giving
    // 2 * 16 + 11 = 43 for green.
    for (int k = 0; k < 3; ++k) {
        const int high = hexDigit(text[1 + 2 * k]);
        const int low = hexDigit(text[2 + 2 * k]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[k] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgb{bytes[0], bytes[1], bytes[2]};
}

// The reasons a file is refused, thrown from deep inside the reading and caught at its top.
struct Refusal {
    // A clause without capital or full stop, since readDesignFile puts it after a colon and adds
    // the stop.
    std::string problem;
};

// For required fields: a missing one ends the reading. The reference points into `object`, so it
// is valid only while that document lives.
const json& field(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) {
        throw Refusal{std::string("it has no \"") + name + "\""};
    }
    return *found;
}

// A missing flag counts as false, but one that is present must be a JSON boolean: 0, null and
// "true" are refused.
bool flag(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return false;
    }
    if (!found->is_boolean()) {
        throw Refusal{std::string("\"") + name + "\" is not true or false"};
    }
    return found->get<bool>();
}

// A whole number from `least` to `most`, or `absent` when the field is missing.
std::int64_t wholeNumber(const json& object, const char* name, std::int64_t least,
                         std::int64_t most, std::int64_t absent) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return absent;
    }
    // The type test must come first: get on a string would throw the library's own exception,
    // which readDesignFile does not catch. A number written 3.0 is a floating-point value in JSON
    // terms and is refused too.
    if (!found->is_number_integer() || found->get<std::int64_t>() < least ||
        found->get<std::int64_t>() > most) {
        throw Refusal{std::string("\"") + name + "\" is not a whole number from " +
                      std::to_string(least) + " to " + std::to_string(most)};
    }
    return found->get<std::int64_t>();
}

// `index` counts from 0, while the messages count stops from 1.
DesignStop stopOf(const json& stop, std::size_t index) {
    const std::string which = "stop " + std::to_string(index + 1);
    if (!stop.is_object()) {
        throw Refusal{which + " is not an object"};
    }
    const json& colour = field(stop, "colour");
    // A colour that is not a string and a string that is no colour both end as nullopt, so one
    // message serves both.
    const auto rgb = colour.is_string() ? colourOf(colour.get<std::string>()) : std::nullopt;
    if (!rgb) {
        throw Refusal{which + "'s colour is not #RRGGBB"};
    }
    const json& position = field(stop, "position");
    // A position may be written as 0 or 0.0, as any JSON number passes the first test. Both ends
    // of the range are allowed.
    if (!position.is_number() || !(position.get<double>() >= 0 && position.get<double>() <= 1)) {
        throw Refusal{which + "'s position is not a number from 0 to 1"};
    }
    return {position.get<double>(), *rgb};
}

GradientDesign designOf(const json& file) {
    // The order matters: contains works only as a guard if it runs before the lookup, because
    // operator[] on a const object requires the key to exist.
    if (!file.is_object() || !file.contains("format") || file["format"] != kDesignFormat) {
        throw Refusal{"it is not a Tintwright gradient design (its \"format\" is not \"" +
                      std::string(kDesignFormat) + "\")"};
    }
    const json& version = field(file, "version");
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1) {
        throw Refusal{"its \"version\" is not a whole number of 1 or more"};
    }
    // Checked before the field names, so a file of a later version is reported as such and not as
    // one with an unknown field.
    if (version.get<std::int64_t>() > kDesignVersion) {
        throw Refusal{"it is of version " + std::to_string(version.get<std::int64_t>()) +
                      ", written by a newer Tintwright; this one reads version " +
                      std::to_string(kDesignVersion)};
    }
    for (const auto& [name, value] : file.items()) {
        if (!kFields.contains(name)) {
            throw Refusal{"it has a field \"" + name + "\" that version 1 does not have"};
        }
    }
    GradientDesign design;
    const json& stops = field(file, "stops");
    if (!stops.is_array() || stops.empty() || stops.size() > kMaxStops) {
        throw Refusal{"its \"stops\" is not a list of 1 to " + std::to_string(kMaxStops) +
                      " stops"};
    }
    for (std::size_t k = 0; k < stops.size(); ++k) {
        // Relies on a new design starting without stops, so that index k names the stop just
        // added.
        design.stops.push_back(stopOf(stops[k], k));
        // Equal positions pass and make a hard edge: 0, 0.5, 0.5, 1 is accepted, while 0, 0.6, 0.5
        // is refused at stop 3.
        if (k > 0 && design.stops[k].position < design.stops[k - 1].position) {
            throw Refusal{"stop " + std::to_string(k + 1) + " comes before stop " +
                          std::to_string(k)};
        }
    }
    // Without this field the design keeps the space it was constructed with; the same holds for
    // the hue below.
    if (file.contains("space")) {
        const json& space = file["space"];
        const auto named = space.is_string() ? spaceNamed(space.get<std::string>()) : std::nullopt;
        if (!named) {
            throw Refusal{"its \"space\" is not rgb, oklab, oklch, lab, lch, hsl or hsv"};
        }
        design.space = *named;
    }
    if (file.contains("hue")) {
        const json& hue = file["hue"];
        // Comparing the JSON value itself needs no type test: a number or null is simply unequal
        // to both words and is refused.
        if (hue != "shorter" && hue != "longer") {
            throw Refusal{"its \"hue\" is not shorter or longer"};
        }
        design.hue = hue == "longer" ? HueDirection::Longer : HueDirection::Shorter;
    }
    design.steps = wholeNumber(file, "steps", 0, kMostSteps, 0);
    // The range check has to start at 0, which means no steps, so the 1 in between is excluded
    // separately.
    if (design.steps == 1) {
        throw Refusal{"its \"steps\" is 1: give 0 for no steps or 2 or more"};
    }
    // A missing alpha means 0xFF. The range check keeps the value within a byte, so the cast loses
    // nothing.
    design.alpha = static_cast<std::uint8_t>(wholeNumber(file, "alpha", 0, 0xFF, 0xFF));
    design.toEnd = flag(file, "to-end");
    design.skipSpace = flag(file, "skip-space");
    design.compact = flag(file, "compact");
    design.perLine = flag(file, "per-line");
    return design;
}

}  // namespace

// Writes every field, also those at their defaults, so the text does not depend on what a reader
// assumes for a missing one.
std::string designFileText(const GradientDesign& design) {
    // The fields in the order docs/design-file.md gives them, not sorted by name.
    nlohmann::ordered_json file;
    file["format"] = kDesignFormat;
    file["version"] = kDesignVersion;
    file["stops"] = nlohmann::ordered_json::array();
    for (const DesignStop& stop : design.stops) {
        nlohmann::ordered_json written;
        // Written unrounded: the library prints a double so that it reads back the same, and a
        // stop at 1/3 still counts as evenly spread after saving and loading.
        written["position"] = stop.position;
        written["colour"] = hexColour(stop.colour);
        file["stops"].push_back(written);
    }
    file["space"] = spaceName(design.space);
    file["hue"] = design.hue == HueDirection::Longer ? "longer" : "shorter";
    file["steps"] = design.steps;
    file["alpha"] = design.alpha;
    file["to-end"] = design.toEnd;
    file["skip-space"] = design.skipSpace;
    file["compact"] = design.compact;
    file["per-line"] = design.perLine;
    return file.dump(2) + "\n";
}

DesignReading readDesignFile(std::string_view text) {
    // The arguments turn off exceptions: malformed text gives a discarded value, tested next,
    // instead of a throw.
    const json file = json::parse(text, nullptr, false);
    if (file.is_discarded()) {
        return {std::nullopt, "The file is not a gradient design: it is not JSON text."};
    }
    try {
        return {designOf(file), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt,
                "The file is not a gradient design this program reads: " + refusal.problem + "."};
    }
}

}  // namespace markup
