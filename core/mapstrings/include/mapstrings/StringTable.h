// A map's string table (war3map.wts) held as the bytes it was read from: its entries are found in
// those bytes, and a changed text replaces exactly the lines of that text, so the byte order mark,
// comments, order, blank lines, line break kinds, gaps in the ids and duplicate ids stay as they
// were.
//
// An entry is "STRING n", optional "//" comment lines, "{", the lines of its text and a line "}".
// Readers of the format disagree on what ends an entry, so a text with a line that starts with "}"
// (after blanks) is refused rather than written. The first entry of an id is the one the game
// uses; later ones are kept as they stand and marked shadowed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mapstrings/Failure.h"

namespace mapstrings {

struct TableEntry {
    std::uint32_t id = 0;
    // The comment lines without their "//" (and one blank after it), joined by "\n"; nullopt
    // when the entry has none.
    std::optional<std::string> comment;
    // The text with its line breaks as "\n", whatever the file uses.
    std::string text;
    // The line of "STRING n", from 1.
    std::size_t line = 0;
    // An earlier entry has the same id.
    bool shadowed = false;

    // Where the text's lines lie in the table's bytes: from the line after "{" to the line "}",
    // the break of each line included. A new text is written with the break of the "{" line.
    std::size_t linesBegin = 0;
    std::size_t linesEnd = 0;
    std::string lineBreak;
};

class StringTable;
using TableOrFailure = std::variant<StringTable, Failure>;

class StringTable {
public:
    // `name` names the table in messages (a path, or "war3map.wts" inside an archive).
    static TableOrFailure read(std::string bytes, const std::string& name);

    const std::vector<TableEntry>& entries() const { return entries_; }
    // The entry the game uses for `id`: the first of that id; nullptr when there is none.
    const TableEntry* find(std::uint32_t id) const;

    // Why `text` cannot be an entry's text: not UTF-8 (with the byte offset), a NUL, or a line
    // that starts with "}"; nullopt when it can.
    static std::optional<Failure> refusal(std::string_view text);

    // Replaces the text of the entry the game uses for `id`. Line breaks in `text` (CR LF, LF or
    // CR) are written as the entry's own. Giving the text it already has changes nothing.
    std::optional<Failure> setText(std::uint32_t id, std::string_view text);

    const std::string& bytes() const { return bytes_; }
    // True once a text has been replaced since the table was read.
    bool changed() const { return changed_; }
    // The bytes are now what the table's file holds.
    void markSaved() { changed_ = false; }

private:
    std::string bytes_;
    std::vector<TableEntry> entries_;
    bool changed_ = false;
};

// The first byte of `bytes` that does not start or continue a UTF-8 sequence (overlong forms,
// surrogates and values above U+10FFFF included); nullopt when all of it is UTF-8.
std::optional<std::size_t> firstNonUtf8(std::string_view bytes);

}  // namespace mapstrings
