#include "cli/TerminalPreview.h"

#include <cstdio>
#include <optional>

#include "cli/Utf8.h"

namespace cli {

void appendTerminalPreview(const markup::GameReading& reading, std::u16string_view text,
                           bool escapes, std::string& out) {
    std::optional<markup::Rgb> shown;
    bool wroteEscape = false;
    for (const markup::DrawnPiece& piece : reading.pieces) {
        if (piece.kind == markup::DrawnPiece::Kind::Break) {
            out.push_back('\n');
            continue;
        }
        const std::optional<markup::Rgb> wanted =
            piece.colour ? std::optional(piece.colour->rgb) : std::nullopt;
        if (escapes && wanted != shown) {
            if (wanted) {
                char escape[24];
                std::snprintf(escape, sizeof escape, "\x1b[38;2;%d;%d;%dm", wanted->red,
                              wanted->green, wanted->blue);
                out.append(escape);
            } else {
                out.append("\x1b[39m");
            }
            shown = wanted;
            wroteEscape = true;
        }
        appendUtf8(text.substr(piece.begin, piece.length), out);
    }
    if (wroteEscape) {
        out.append("\x1b[0m");
    }
}

}  // namespace cli
