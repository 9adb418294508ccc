// Showing a reading in a terminal as the game draws it: each piece of text in its colour with
// 24-bit colour escapes (the alpha is not drawn), the default colour as the terminal's own
// foreground, every line break as a new line, and every character a terminal would take as a
// command in its visible form (see VisibleControls.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "markup/Reader.h"

namespace cli {

// The drawn text written as the pieces of a reading come, so that a long build is shown a piece
// at a time; with `escapes` false (NO_COLOR) the same text without any escape. Ends with a reset
// of the colour when any escape was written.
class TerminalPreview {
public:
    TerminalPreview(bool escapes, std::string& out);

    // A piece read from `text`; the pieces may come from one text after another.
    void take(const markup::DrawnPiece& piece, std::u16string_view text);
    void finish();

private:
    bool escapes_;
    std::string& out_;
    // The colour the terminal draws in now: the default foreground until a colour is shown.
    bool shownColoured_ = false;
    markup::Rgb shown_;
    bool wroteEscape_ = false;
};

// The whole preview of a reading, appended to `out`.
void appendTerminalPreview(const markup::GameReading& reading, std::u16string_view text,
                           bool escapes, std::string& out);

}  // namespace cli
