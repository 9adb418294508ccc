// Showing a reading in a terminal as the game draws it: each piece of text in its colour with
// 24-bit colour escapes (the alpha is not drawn), the default colour as the terminal's own
// foreground, every line break as a new line.
#pragma once

#include <string>
#include <string_view>

#include "markup/Reader.h"

namespace cli {

// Appends the drawn text; with `escapes` false (NO_COLOR) the same text without any escape.
// Ends with a reset of the colour when any escape was written.
void appendTerminalPreview(const markup::GameReading& reading, std::u16string_view text,
                           bool escapes, std::string& out);

}  // namespace cli
