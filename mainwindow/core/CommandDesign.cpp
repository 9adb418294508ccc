/*
 * Turns the words of a command line back into a gradient design and its text, or into a sentence
 * saying why it cannot. One pass over the words sets the design's fields from options and collects
 * the other words as text; checks that need all the colours follow after it. The first problem
 * ends the reading, and the result then holds no design, so a partly read one never gets out.
 */
#include "mainwindow/core/CommandDesign.h"

#include <charconv>
#include <cstdlib>

#include "mainwindow/core/StopArithmetic.h"
#include "markup/ColourNames.h"
#include "markup/ColourPlan.h"

namespace mainwindow::core {

using markup::GradientDesign;
using markup::HueDirection;
using markup::kMaxStops;
using markup::readColour;
using markup::spaceNamed;

namespace {

// The problem is put into the middle of a sentence, so callers pass it without a full stop.
CommandDesign refused(std::string problem) {
    return {std::nullopt, {}, "The command line cannot be read: " + std::move(problem) + "."};
}

// Both kinds of slash count on each platform: "C:\bin\tintwright-cli.exe" is compared as
// "tintwright-cli.exe". The comparison is exact in case.
bool isProgram(const std::string& word) {
    const std::size_t slash = word.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? word : word.substr(slash + 1);
    return name == "tintwright-cli" || name == "tintwright-cli.exe";
}

// The whole text must be digits and the bounds are inclusive. from_chars stops at the first
// character that does not fit, so comparing end refuses "12x"; a number too large for 64 bits
// comes back as an error.
std::optional<std::int64_t> wholeNumber(const std::string& text, std::int64_t least,
                                        std::int64_t most) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        text[0] == '-' || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> position(const std::string& text) {
    // strtod also takes signs, exponents, "inf" and "nan"; allowing only digits and points keeps
    // them out, so "1e-1" is refused.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Texts such as "." or "0.1.2" pass the character check, but strtod does not use them up to
    // the end.
    if (end != text.c_str() + text.size() || !(value >= 0 && value <= 1)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CommandDesign designOfCommand(const std::vector<std::string>& words) {
    if (words.empty() || !isProgram(words[0])) {
        return refused("it does not start with tintwright-cli");
    }
    GradientDesign design;
    std::vector<std::string> textWords;
    std::size_t positioned = 0;
    bool optionsEnded = false;
    for (std::size_t k = 1; k < words.size(); ++k) {
        // A copy, because an attached value is cut off it below.
        std::string word = words[k];
        // An empty word and a single dash are text. A word such as "-5" is read as an option
        // unless it comes after "--".
        if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
            textWords.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> attached;
        // Only long options are split: "--steps=5" becomes "--steps" with "5" attached, while
        // "-c=red" stays whole and is refused as unknown.
        if (const std::size_t equals = word.find('=');
            word.starts_with("--") && equals != std::string::npos) {
            attached = word.substr(equals + 1);
            word.resize(equals);
        }
        // Taking the next word moves k past it, so this must be called no more than once for an
        // option. The next word is taken even if it starts with a dash.
        const auto value = [&]() -> std::optional<std::string> {
            if (attached) {
                return attached;
            }
            if (k + 1 < words.size()) {
                return words[++k];
            }
            return std::nullopt;
        };
        if (word == "-c" || word == "--color") {
            const auto given = value();
            if (!given) {
                return refused(word + " has no colour after it");
            }
            std::string colourText = *given;
            std::optional<double> at;
            if (const std::size_t sign = colourText.rfind('@'); sign != std::string::npos) {
                at = position(colourText.substr(sign + 1));
                if (!at) {
                    return refused("\"" + colourText + "\" has no position from 0 to 1 after @");
                }
                colourText.resize(sign);
                ++positioned;
            }
            const auto colour = readColour(colourText, 0xFF);
            if (!colour) {
                return refused("\"" + colourText + "\" is not a colour");
            }
            // Checked before adding, so the design never holds more than kMaxStops.
            if (design.stops.size() == kMaxStops) {
                return refused("it gives more than " + std::to_string(kMaxStops) + " colours");
            }
            // A colour without a position gets 0 for now; spreadEvenly places it once all are
            // known.
            design.stops.push_back({at.value_or(0), colour->rgb});
        } else if (word == "--space") {
            const auto given = value();
            const auto space = given ? spaceNamed(*given) : std::nullopt;
            if (!space) {
                return refused("--space is not rgb, oklab, oklch, lab, lch, hsl or hsv");
            }
            design.space = *space;
        } else if (word == "--hue") {
            const auto given = value();
            if (!given || (*given != "shorter" && *given != "longer")) {
                return refused("--hue is not shorter or longer");
            }
            design.hue = *given == "longer" ? HueDirection::Longer : HueDirection::Shorter;
        } else if (word == "--steps") {
            const auto given = value();
            const auto steps = given ? wholeNumber(*given, 2, 999) : std::nullopt;
            if (!steps) {
                return refused("--steps is not a whole number from 2 to 999");
            }
            design.steps = *steps;
        } else if (word == "--alpha") {
            const auto given = value();
            const auto alpha = given ? wholeNumber(*given, 0, 0xFF) : std::nullopt;
            if (!alpha) {
                return refused("--alpha is not a whole number from 0 to 255");
            }
            design.alpha = static_cast<std::uint8_t>(*alpha);
        } else if (!attached && word == "--to-end") {
            design.toEnd = true;
        } else if (!attached && word == "--skip-space") {
            design.skipSpace = true;
        } else if (!attached && word == "--compact") {
            design.compact = true;
        } else if (!attached && word == "--per-line") {
            design.perLine = true;
        } else {
            return refused(word + " is not an option the designer holds");
        }
    }
    if (design.stops.empty()) {
        return refused("it gives no colour with -c");
    }
    // Positions must be given for all colours or for none, since spreading the stops would
    // overwrite the given ones.
    if (positioned != 0 && positioned != design.stops.size()) {
        return refused("some colours have a position and some have none");
    }
    if (positioned == 0) {
        spreadEvenly(design.stops);
    }
    for (std::size_t k = 1; k < design.stops.size(); ++k) {
        // Equal positions are allowed; only a step back is refused. The message counts from 1, so
        // k = 1 is "colour 2".
        if (design.stops[k].position < design.stops[k - 1].position) {
            return refused("colour " + std::to_string(k + 1) +
                           " is at a smaller position than the one before it");
        }
    }
    std::string text;
    for (std::size_t k = 0; k < textWords.size(); ++k) {
        // Words are joined by one space each, whatever stood between them on the command line.
        text += (k == 0 ? "" : " ") + textWords[k];
    }
    return {std::move(design), std::move(text), {}};
}

}  // namespace mainwindow::core
