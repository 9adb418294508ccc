// Writing the runs of a reading for --decode: a table with one row per run of text in one colour
// (text, colour) and one per line break, or the same as JSON.
#pragma once

#include <string>
#include <string_view>

#include "markup/Reader.h"

namespace cli {

// Appends one row per run: the text as a quoted string with escapes, a tab, and the colour as
// AARRGGBB or "default"; a break is a row with the break quoted and "break". Neighbouring pieces
// of text in the same colour form one run.
void appendRunTable(const markup::GameReading& reading, std::u16string_view text, std::string& out);

// Appends a JSON array of objects {"text": ..., "colour": "AARRGGBB" or null} and
// {"break": ...}, on one line.
void appendRunJson(const markup::GameReading& reading, std::u16string_view text, std::string& out);

}  // namespace cli
