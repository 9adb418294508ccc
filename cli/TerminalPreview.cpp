/*
 * Draws pieces of read markup as terminal text, writing a colour escape only where the colour
 * changes. The last colour is remembered between pieces, so they must arrive in reading order,
 * with finish called after the last.
 */
#include "cli/TerminalPreview.h"

#include <cstdio>

#include "cli/VisibleControls.h"

namespace cli {

TerminalPreview::TerminalPreview(bool escapes, std::string& out) : escapes_(escapes), out_(out) {}

void TerminalPreview::take(const markup::DrawnPiece& piece, std::u16string_view text) {
    if (piece.kind == markup::DrawnPiece::Kind::Break) {
        // The colour stays in force across the break, so the next line repeats no escape for it.
        out_.push_back('\n');
        return;
    }
    const std::optional<markup::Rgb> wanted =
        piece.colour ? std::optional(piece.colour->rgb) : std::nullopt;
    // shown_ counts only while shownColoured_ is true; after default text, any colour gets an
    // escape.
    if (escapes_ && (wanted.has_value() != shownColoured_ || (wanted && *wanted != shown_))) {
        if (wanted) {
            char escape[24];
            std::snprintf(escape, sizeof escape, "\x1b[38;2;%d;%d;%dm", wanted->red, wanted->green,
                          wanted->blue);
            out_.append(escape);
        } else {
            out_.append("\x1b[39m");
        }
        shownColoured_ = wanted.has_value();
        shown_ = wanted.value_or(markup::Rgb{});
        wroteEscape_ = true;
    }
    appendVisible(text.substr(piece.begin, piece.length), escapes_, out_);
}

void TerminalPreview::finish() {
    // Plain output gets no reset.
    if (wroteEscape_) {
        out_.append("\x1b[0m");
    }
}

void appendTerminalPreview(const markup::GameReading& reading, std::u16string_view text,
                           bool escapes, std::string& out) {
    TerminalPreview preview(escapes, out);
    for (const markup::DrawnPiece& piece : reading.pieces) {
        preview.take(piece, text);
    }
    preview.finish();
}

}  // namespace cli
