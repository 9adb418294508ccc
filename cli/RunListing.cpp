#include "cli/RunListing.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "cli/Utf8.h"

namespace cli {

namespace {

struct Run {
    bool lineBreak;
    std::u16string text;
    std::optional<markup::Argb> colour;
};

std::vector<Run> runsOf(const markup::GameReading& reading, std::u16string_view text) {
    std::vector<Run> runs;
    for (const markup::DrawnPiece& piece : reading.pieces) {
        const bool lineBreak = piece.kind == markup::DrawnPiece::Kind::Break;
        const std::u16string_view slice = text.substr(piece.begin, piece.length);
        if (!lineBreak && !runs.empty() && !runs.back().lineBreak &&
            runs.back().colour == piece.colour) {
            runs.back().text.append(slice);
            continue;
        }
        runs.push_back(Run{lineBreak, std::u16string(slice), piece.colour});
    }
    return runs;
}

// A JSON string literal, which also serves the table: quotes, backslashes and control
// characters escaped, everything else kept as UTF-8.
void appendQuoted(std::u16string_view text, std::string& out) {
    std::string bytes;
    appendUtf8(text, bytes);
    out.push_back('"');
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
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
                    out.append(escape);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void appendHexColour(const markup::Argb& colour, std::string& out) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", colour.alpha, colour.rgb.red,
                  colour.rgb.green, colour.rgb.blue);
    out.append(digits);
}

}  // namespace

void appendRunTable(const markup::GameReading& reading, std::u16string_view text,
                    std::string& out) {
    for (const Run& run : runsOf(reading, text)) {
        appendQuoted(run.text, out);
        out.push_back('\t');
        if (run.lineBreak) {
            out.append("break");
        } else if (run.colour) {
            appendHexColour(*run.colour, out);
        } else {
            out.append("default");
        }
        out.push_back('\n');
    }
}

void appendRunJson(const markup::GameReading& reading, std::u16string_view text, std::string& out) {
    out.push_back('[');
    bool first = true;
    for (const Run& run : runsOf(reading, text)) {
        out.append(first ? "{" : ",{");
        first = false;
        if (run.lineBreak) {
            out.append("\"break\":");
            appendQuoted(run.text, out);
        } else {
            out.append("\"text\":");
            appendQuoted(run.text, out);
            out.append(",\"colour\":");
            if (run.colour) {
                out.push_back('"');
                appendHexColour(*run.colour, out);
                out.push_back('"');
            } else {
                out.append("null");
            }
        }
        out.push_back('}');
    }
    out.append("]\n");
}

}  // namespace cli
