#include "markup/ScriptLiteral.h"

#include <array>
#include <limits>

namespace markup {

namespace {

// The bytes of a character of UTF-8 by its lead byte; 1 for a byte that leads nothing.
std::size_t sequenceBytes(unsigned char lead) {
    if (lead >= 0xC0 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF7) {
        return 4;
    }
    return 1;
}

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// An ASCII byte as the literal writes it: an escape, or empty for the byte as it stands. JASS
// has no numeric escape, so its other controls stand as they are; none of them ends the literal.
std::string_view escapeOf(unsigned char byte, ScriptLanguage language) {
    switch (byte) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (language == ScriptLanguage::Jass) {
        if (byte == '\b') {
            return "\\b";
        }
        if (byte == '\f') {
            return "\\f";
        }
        return {};
    }
    // Three digits always, so that a digit after the escape is never read as part of it.
    static constexpr auto kDecimal = [] {
        std::array<std::array<char, 4>, 128> escapes{};
        for (std::size_t i = 0; i < escapes.size(); ++i) {
            escapes[i] = {'\\', static_cast<char>('0' + i / 100),
                          static_cast<char>('0' + i / 10 % 10), static_cast<char>('0' + i % 10)};
        }
        return escapes;
    }();
    if (byte < 0x20 || byte == 0x7F) {
        return {kDecimal[byte].data(), 4};
    }
    return {};
}

bool isPlainAscii(char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

bool jassCannotHold(unsigned char byte) {
    return byte == 0x00 || byte == 0xFF;
}

}  // namespace

void ScriptLiteralWriter::open(std::string& out) {
    if (literals_ == 0) {
        out.push_back('"');
        literals_ = 1;
    }
}

std::size_t ScriptLiteralWriter::roomLeft() const {
    if (language_ == ScriptLanguage::Lua && literals_ == kMostLuaLiterals) {
        return std::numeric_limits<std::size_t>::max();
    }
    return kLongestLiteralBytes - literalBytes_;
}

void ScriptLiteralWriter::makeRoom(std::size_t room, std::string& out) {
    if (room <= roomLeft()) {
        return;
    }
    out.append(language_ == ScriptLanguage::Jass ? "\" + \"" : "\" .. \"");
    ++literals_;
    literalBytes_ = 0;
}

bool ScriptLiteralWriter::add(std::string_view bytes, std::string& out) {
    if (refusedAt_) {
        return false;
    }
    open(out);
    std::size_t at = 0;
    while (at < bytes.size()) {
        // A run of printable ASCII but the quote and the backslash, most of any markup, goes in
        // at once, as far as the open literal has room.
        const std::size_t left = roomLeft();
        std::size_t run = 0;
        while (run < left && at + run < bytes.size() && isPlainAscii(bytes[at + run])) {
            ++run;
        }
        if (run > 0) {
            out.append(bytes.substr(at, run));
            literalBytes_ += run;
            taken_ += run;
            at += run;
            continue;
        }
        const char c = bytes[at++];
        const auto byte = static_cast<unsigned char>(c);
        if (language_ == ScriptLanguage::Jass && jassCannotHold(byte)) {
            refusedAt_ = taken_;
            refusedByte_ = byte;
            return false;
        }
        ++taken_;
        if (isContinuation(byte)) {
            // Its lead byte kept the room for it; one that follows no lead, in a text that is
            // not UTF-8, starts the next literal when the open one is full.
            makeRoom(1, out);
            out.push_back(c);
            ++literalBytes_;
            continue;
        }
        const std::string_view escape = byte < 0x80 ? escapeOf(byte, language_) : "";
        // A lead byte keeps room for its whole character.
        const std::size_t needed = !escape.empty() ? escape.size()
                                   : byte < 0x80   ? 1
                                                   : sequenceBytes(byte);
        makeRoom(needed, out);
        if (escape.empty()) {
            out.push_back(c);
            ++literalBytes_;
        } else {
            out.append(escape);
            literalBytes_ += escape.size();
        }
    }
    return true;
}

void ScriptLiteralWriter::finish(std::string& out) {
    open(out);
    out.push_back('"');
}

std::string ScriptLiteralWriter::problem() const {
    if (!refusedAt_) {
        return {};
    }
    const std::string what = refusedByte_ == 0 ? "a NUL byte" : "the byte 0xFF";
    return "a JASS string cannot hold " + what + ", and the result has one at byte " +
           std::to_string(*refusedAt_);
}

ScriptLiteral scriptLiteral(std::string_view text, ScriptLanguage language) {
    ScriptLiteralWriter writer(language);
    ScriptLiteral literal;
    if (!writer.add(text, literal.expression)) {
        literal.expression.clear();
        literal.refusedAt = writer.refusedAt();
        literal.problem = writer.problem();
        return literal;
    }
    writer.finish(literal.expression);
    return literal;
}

}  // namespace markup
