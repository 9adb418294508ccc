// Reading the entries out of a string table's bytes, and replacing the lines of one text.
#include "mapstrings/StringTable.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace mapstrings {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Carriage returns go too, because lineAt takes only one off before the line feed and leaves a
// lone one inside the content.
std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (isBlank(line.front()) || line.front() == '\r')) {
        line.remove_prefix(1);
    }
    while (!line.empty() && (isBlank(line.back()) || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// One line of the table: its characters, without the break, and the break ("\r\n", "\n", or
// nothing at the end of the bytes).
struct Line {
    std::size_t begin;
    std::string_view content;
    std::string_view lineBreak;
    std::size_t end() const { return begin + content.size() + lineBreak.size(); }
};

// Only a line feed ends a line here. The views point into `bytes`, and `begin` is an offset from
// its start, so following end() from line to line covers every byte exactly once.
Line lineAt(std::string_view bytes, std::size_t at) {
    const std::size_t feed = bytes.find('\n', at);
    if (feed == std::string_view::npos) {
        return {at, bytes.substr(at), {}};
    }
    std::size_t contentEnd = feed;
    if (contentEnd > at && bytes[contentEnd - 1] == '\r') {
        --contentEnd;
    }
    return {at, bytes.substr(at, contentEnd - at), bytes.substr(contentEnd, feed + 1 - contentEnd)};
}

// The id of a line "STRING n" (blanks around allowed, leading zeros too); nullopt for any other
// line, and for an id too large to be one.
std::optional<std::uint32_t> headerId(std::string_view line) {
    line = trimmed(line);
    constexpr std::string_view keyword = "STRING";
    // The length is tested before the character after the keyword is looked at, which keeps the
    // index in range. "STRING7" fails for want of a blank, "STRING 007" gives 7.
    if (!line.starts_with(keyword) || line.size() == keyword.size() ||
        !isBlank(line[keyword.size()])) {
        return std::nullopt;
    }
    std::string_view digits = trimmed(line.substr(keyword.size()));
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        id = id * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after every digit keeps id within 32 bits before the next multiplication, so
        // the 64-bit arithmetic cannot wrap however many digits follow.
        if (id > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(id);
}

// The text of lines [begin, end) of `bytes` with their breaks as "\n".
std::string textOfLines(std::string_view bytes, std::size_t begin, std::size_t end) {
    std::string text;
    for (std::size_t at = begin; at < end;) {
        const Line line = lineAt(bytes, at);
        // The break goes in front of every line but the first, which drops the break of the last
        // line: "a\r\nb\r\n" becomes "a\nb". `end` must lie on the start of a line, since lineAt
        // does not stop at it.
        if (at != begin) {
            text.push_back('\n');
        }
        text.append(line.content);
        at = line.end();
    }
    return text;
}

// The lines a text is written as, each followed by `lineBreak`; CR LF, LF and a lone CR all end a
// line of the text. The empty text is no line at all.
std::string linesOfText(std::string_view text, std::string_view lineBreak) {
    std::string lines;
    if (text.empty()) {
        return lines;
    }
    std::size_t at = 0;
    while (true) {
        const std::size_t stop = text.find_first_of("\r\n", at);
        // When no break is left, stop - at is a huge count, which substr cuts down to the rest of
        // the text.
        lines.append(text.substr(at, stop - at));
        lines.append(lineBreak);
        if (stop == std::string_view::npos) {
            return lines;
        }
        at = stop + (text.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
        // With "\r\n" as the break, "a\n" is written as "a\r\n\r\n", which textOfLines reads back
        // as "a\n". Without the extra break it would come back as "a".
        if (at == text.size()) {
            // A final break is an empty last line, which the format can hold.
            lines.append(lineBreak);
            return lines;
        }
    }
}

std::string where(const std::string& name, std::size_t line) {
    return name + ", line " + std::to_string(line);
}

}  // namespace

// Returns the offset of the first byte of the bad sequence, even when a later byte of it is at
// fault. Empty input is valid.
std::optional<std::size_t> firstNonUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 0;
        std::uint32_t lowest = 0;
        std::uint32_t value = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            // `lowest` is the smallest value that needs this many bytes; anything below it is an
            // overlong form. For C3 A9, value starts as 3 and becomes (3 << 6) | 0x29 = 0xE9,
            // which passes.
            lowest = 0x80;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            lowest = 0x800;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            lowest = 0x10000;
            value = lead & 0x07;
        } else {
            return at;
        }
        if (bytes.size() - at < length) {
            return at;
        }
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80) {
                return at;
            }
            value = (value << 6) | (next & 0x3F);
        }
        // The lead byte alone does not rule these out: E0 80 80 decodes to 0, ED A0 80 to the
        // surrogate 0xD800, and F4 90 80 80 to 0x110000.
        if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return at;
        }
        at += length;
    }
    return std::nullopt;
}

// Walks the lines through three states and gives up at the first malformed entry, so a caller gets
// the whole table or a Failure. Entries keep offsets into the bytes, which the table takes over at
// the end.
TableOrFailure StringTable::read(std::string bytes, const std::string& name) {
    if (const auto bad = firstNonUtf8(bytes)) {
        std::size_t line = 1;
        for (std::size_t i = 0; i < *bad; ++i) {
            line += bytes[i] == '\n' ? 1 : 0;
        }
        return Failure{FailureKind::NotUtf8,
                       where(name, line) + ": byte " + std::to_string(*bad) + " is not UTF-8"};
    }
    StringTable table;
    const std::string_view view = bytes;
    // Between skips every line that is no header, Header allows blank lines and comments before
    // the "{", and Text takes everything up to a line holding only "}". A "STRING n" line inside a
    // text is therefore part of that text.
    enum class State { Between, Header, Text } state = State::Between;
    TableEntry entry;
    std::set<std::uint32_t> seen;
    std::size_t lineNumber = 0;
    // The mark is skipped so that a header on the first line is recognised, but offsets still
    // count its three bytes because they index the full data.
    std::size_t at = view.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (at < view.size()) {
        const Line line = lineAt(view, at);
        ++lineNumber;
        const std::string_view content = trimmed(line.content);
        switch (state) {
            case State::Between:
                if (const auto id = headerId(line.content)) {
                    entry = TableEntry{};
                    entry.id = *id;
                    entry.line = lineNumber;
                    state = State::Header;
                }
                break;
            case State::Header:
                if (content.starts_with("//")) {
                    std::string_view comment = content.substr(2);
                    if (!comment.empty() && comment.front() == ' ') {
                        comment.remove_prefix(1);
                    }
                    // Several comment lines are joined with "\n", each without its slashes and at
                    // most one space after them.
                    if (entry.comment) {
                        entry.comment->push_back('\n');
                        entry.comment->append(comment);
                    } else {
                        entry.comment = std::string(comment);
                    }
                } else if (content == "{") {
                    if (line.lineBreak.empty()) {
                        return Failure{FailureKind::Malformed,
                                       where(name, lineNumber) + ": STRING " +
                                           std::to_string(entry.id) + " ends after its \"{\""};
                    }
                    // The break after "{" is remembered as the one setText writes after every line
                    // of a new text.
                    entry.lineBreak = std::string(line.lineBreak);
                    entry.linesBegin = line.end();
                    state = State::Text;
                } else if (!content.empty()) {
                    return Failure{FailureKind::Malformed, where(name, lineNumber) + ": STRING " +
                                                               std::to_string(entry.id) +
                                                               " is not followed by \"{\""};
                }
                break;
            case State::Text:
                if (content == "}") {
                    // The range takes in the break of the last text line. In "STRING
                    // 1\r\n{\r\nHi\r\n}" it runs from 13 to 17, and the text is "Hi".
                    entry.linesEnd = line.begin;
                    entry.text = textOfLines(view, entry.linesBegin, entry.linesEnd);
                    // The first entry with an id is the one in force; later ones with the same id
                    // stay in the table, marked as shadowed.
                    entry.shadowed = !seen.insert(entry.id).second;
                    table.entries_.push_back(std::move(entry));
                    state = State::Between;
                }
                break;
        }
        at = line.end();
    }
    // The bytes ran out inside an entry. The message points at its header line, as the end of the
    // data says little about where the brace is missing.
    if (state != State::Between) {
        return Failure{FailureKind::Malformed, where(name, entry.line) + ": STRING " +
                                                   std::to_string(entry.id) +
                                                   " has no closing \"}\""};
    }
    // The move comes last because `view` looks into `bytes` throughout the loop.
    table.bytes_ = std::move(bytes);
    return table;
}

// Returns the first entry with the id, so a shadowed one is not reachable this way. The pointer
// leads into the table's own entries and must not outlive them.
const TableEntry* StringTable::find(std::uint32_t id) const {
    for (const TableEntry& entry : entries_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Stricter than read: any line that starts with "}" after blanks is refused, "} else" included,
// though read ends an entry only at a lone "}". A lone CR starts a new line here as well, since
// linesOfText will write it as a break.
std::optional<Failure> StringTable::refusal(std::string_view text) {
    if (const auto bad = firstNonUtf8(text)) {
        return Failure{FailureKind::NotUtf8,
                       "the text is not UTF-8 at byte " + std::to_string(*bad)};
    }
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return Failure{FailureKind::CannotHold, "the text holds a NUL character at byte " +
                                                    std::to_string(nul) +
                                                    ", which ends a string in the game"};
    }
    std::size_t lineNumber = 1;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t stop = text.find_first_of("\r\n", at);
        if (stop == std::string_view::npos) {
            stop = text.size();
        }
        std::string_view line = text.substr(at, stop - at);
        while (!line.empty() && isBlank(line.front())) {
            line.remove_prefix(1);
        }
        if (line.starts_with('}')) {
            return Failure{FailureKind::CannotHold,
                           "line " + std::to_string(lineNumber) +
                               " of the text starts with \"}\", which readers of the string "
                               "table take as the end of the entry"};
        }
        if (stop == text.size()) {
            break;
        }
        at = stop + (text.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
        ++lineNumber;
    }
    return std::nullopt;
}

std::optional<Failure> StringTable::setText(std::uint32_t id, std::string_view text) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [id](const TableEntry& entry) { return entry.id == id; });
    if (found == entries_.end()) {
        return Failure{FailureKind::NoSuchEntry, "there is no STRING " + std::to_string(id)};
    }
    // An equal text succeeds before any check and leaves the bytes and changed_ alone. The stored
    // text has "\n" breaks, so the same text with "\r\n" does not count as equal.
    if (found->text == text) {
        return std::nullopt;
    }
    if (auto refused = refusal(text)) {
        return refused;
    }
    const std::string lines = linesOfText(text, found->lineBreak);
    const std::size_t oldLength = found->linesEnd - found->linesBegin;
    bytes_.replace(found->linesBegin, oldLength, lines);
    found->linesEnd = found->linesBegin + lines.size();
    // Read back from the new bytes, so the stored text has its breaks as "\n" whatever the caller
    // passed.
    found->text = textOfLines(bytes_, found->linesBegin, found->linesEnd);
    // Entries stand in the order of their bytes, so exactly those after this one move, shadowed
    // ones included. Replacing "Hi\r\n" with "Hello\r\n" turns a later linesBegin of 40 into 40 -
    // 4 + 7 = 43. Subtracting first cannot go below zero, because later entries begin past the
    // replaced range.
    for (auto later = found + 1; later != entries_.end(); ++later) {
        later->linesBegin = later->linesBegin - oldLength + lines.size();
        later->linesEnd = later->linesEnd - oldLength + lines.size();
    }
    changed_ = true;
    return std::nullopt;
}

}  // namespace mapstrings
