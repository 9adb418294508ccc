// tintwright-cli map: the string tables of a map (an MPQ archive, a folder map or a bare
// war3map.wts) listed, read, written and coloured. Every change is saved through the map library,
// which leaves the map untouched when anything fails.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/Options.h"

namespace cli {

enum class MapAction { List, Get, Set, Colour };

struct MapOptions {
    MapAction action = MapAction::List;
    std::string map;
    // A locale's table ("deDE") instead of the map's own.
    std::optional<std::string> locale;
    bool json = false;
    // get and set take one id, colour one or more.
    std::vector<std::string> ids;
    // set: the text as words, from --file, or from standard input (no words, or "-").
    std::vector<std::string> words;
    std::optional<std::string> file;
    // Copy the map to NAME.bak beside it before it is written.
    bool backup = false;
    // colour: the options of a build.
    Options build;
};

ExitStatus runMapCommand(const MapOptions& options, std::FILE* input, std::FILE* output,
                         std::FILE* errors);

// The line of `map list` for an entry: id, label and text with its line breaks as "\n", between
// tabs.
std::string listLine(std::uint32_t id, const std::string& label, const std::string& text);

// A JSON string literal of UTF-8 `text`.
std::string jsonString(const std::string& text);

}  // namespace cli
