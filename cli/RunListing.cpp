#include "cli/RunListing.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "cli/Utf8.h"
#include "cli/VisibleControls.h"
#include "markup/Characters.h"
#include "markup/CodeShape.h"

namespace cli {

namespace {

// A long piece is escaped this many units at a time, and the listing handed on once it holds
// this many bytes, so that one piece of a long text is never copied whole.
constexpr std::size_t kSliceUnits = 64 * 1024;
constexpr std::size_t kDrainBytes = 256 * 1024;

// The inside of a JSON string literal, which also serves the table: quotes, backslashes and
// control characters escaped, everything else kept as UTF-8. A run's text is escaped a piece at a
// time, each slice whole characters.
void appendEscaped(std::u16string_view text, std::string& bytes, std::string& out) {
    bytes.clear();
    appendUtf8(text, bytes);
    for (const char c : bytes) {
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                // Without the cast, a signed char would make every byte of a multi-byte UTF-8
                // character negative, and so below 0x20.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
                    out.append(escape);
                } else {
                    out.push_back(c);
                }
        }
    }
}

// The table is read on a terminal, so what a terminal would take as a command is escaped as well:
// DEL, the C1 controls and the bidirectional formatting characters, as "\u" and four digits.
void appendTableEscaped(std::u16string_view text, std::string& bytes, std::string& out) {
    while (!text.empty()) {
        const auto control = std::find_if(text.begin(), text.end(), [](char16_t unit) {
            return unit >= 0x7F && drawnAsControl(unit);
        });
        const auto plain = static_cast<std::size_t>(control - text.begin());
        appendEscaped(text.substr(0, plain), bytes, out);
        if (control == text.end()) {
            return;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(*control));
        out.append(escape);
        text.remove_prefix(plain + 1);
    }
}

void appendHexColour(const markup::Argb& colour, std::string& out) {
    char digits[8];
    out.append(digits, markup::putArgbDigits(digits, colour));
}

}  // namespace

RunListing::RunListing(ListingStyle style, std::u16string_view text, std::string& out,
                       std::function<void()> drain)
    : style_(style), text_(text), out_(out), drain_(std::move(drain)) {
    // Written before any piece arrives, so a text that draws nothing still gives a valid empty
    // array.
    if (style_ == ListingStyle::Json) {
        out_.push_back('[');
    }
}

// In a table, red "ab", red "c" and then a line feed give the row "abc" with its colour, followed
// by the row "\n" with the word break.
void RunListing::take(const markup::DrawnPiece& piece) {
    const bool lineBreak = piece.kind == markup::DrawnPiece::Kind::Break;
    const std::u16string_view slice = text_.substr(piece.begin, piece.length);
    if (open_ && !lineBreak && colour_ == piece.colour) {
        escape(slice);
        return;
    }
    // This must come before colour_ changes below, since it writes the colour of the run that is
    // ending.
    closeRun();
    const bool json = style_ == ListingStyle::Json;
    if (json) {
        out_.append(first_ ? "{" : ",{");
        out_.append(lineBreak ? "\"break\":\"" : "\"text\":\"");
    } else {
        out_.push_back('"');
    }
    first_ = false;
    escape(slice);
    if (lineBreak) {
        out_.append(json ? "\"}" : "\"\tbreak\n");
        return;
    }
    open_ = true;
    colour_ = piece.colour;
}

void RunListing::escape(std::u16string_view slice) {
    while (!slice.empty()) {
        std::size_t units = std::min(slice.size(), kSliceUnits);
        if (units < slice.size() && markup::isHighSurrogate(slice[units - 1])) {
            --units;
        }
        if (style_ == ListingStyle::Table) {
            appendTableEscaped(slice.substr(0, units), bytes_, out_);
        } else {
            appendEscaped(slice.substr(0, units), bytes_, out_);
        }
        slice.remove_prefix(units);
        if (drain_ && out_.size() >= kDrainBytes) {
            drain_();
        }
    }
}

// Does nothing when no run is open, as at the start or after a break, so callers need not check.
void RunListing::closeRun() {
    if (!open_) {
        return;
    }
    open_ = false;
    out_.push_back('"');
    if (style_ == ListingStyle::Json) {
        out_.append(",\"colour\":");
        if (colour_) {
            out_.push_back('"');
            appendHexColour(*colour_, out_);
            out_.push_back('"');
        } else {
            out_.append("null");
        }
        out_.push_back('}');
        return;
    }
    out_.push_back('\t');
    if (colour_) {
        appendHexColour(*colour_, out_);
    } else {
        out_.append("default");
    }
    out_.push_back('\n');
}

void RunListing::finish() {
    closeRun();
    if (style_ == ListingStyle::Json) {
        out_.append("]\n");
    }
}

namespace {

void appendListing(ListingStyle style, const markup::GameReading& reading, std::u16string_view text,
                   std::string& out) {
    // No drain is given here, so the listing gathers whole in the caller's string.
    RunListing listing(style, text, out);
    for (const markup::DrawnPiece& piece : reading.pieces) {
        listing.take(piece);
    }
    listing.finish();
}

}  // namespace

void appendRunTable(const markup::GameReading& reading, std::u16string_view text,
                    std::string& out) {
    appendListing(ListingStyle::Table, reading, text, out);
}

void appendRunJson(const markup::GameReading& reading, std::u16string_view text, std::string& out) {
    appendListing(ListingStyle::Json, reading, text, out);
}

}  // namespace cli
