// What the command line of tintwright-cli asks for, as read by main from the arguments: where the
// text comes from, what is done with it and how the result is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "markup/ColourSpaces.h"
#include "markup/ScriptLiteral.h"
#include "markup/Steps.h"

namespace cli {

// What the program does with its input: build markup from plain text, take the markup out of a
// text, or list the runs of colour a text is drawn in.
enum class Action { Build, Strip, Decode };

struct Options {
    // The text from the arguments, joined by single spaces; empty or "-" reads standard input.
    std::vector<std::string> words;
    std::optional<std::string> file;

    Action action = Action::Build;
    std::vector<std::string> colours;
    std::optional<std::string> preset;
    markup::ColourSpace space = markup::ColourSpace::Rgb;
    markup::HueDirection hue = markup::HueDirection::Shorter;
    markup::Steps steps;
    std::uint8_t alpha = 0xFF;
    bool html = false;
    bool compact = false;
    bool skipSpace = false;
    bool perLine = false;
    bool toEnd = false;
    std::optional<std::size_t> maxBytes;
    bool fit = false;
    // Cut the result into lines of at most this many bytes (--split).
    std::optional<std::size_t> split;
    bool json = false;
    bool preview = false;
    // A build written as a string expression of a map's script instead of as it stands.
    std::optional<markup::ScriptLanguage> literal;
    // True when the environment asks for no colour escapes (NO_COLOR set and not empty).
    bool noColor = false;
};

}  // namespace cli
