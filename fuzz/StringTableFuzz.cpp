// libFuzzer target for the map string table: the input is a table, and after the first two NUL
// bytes a new text for its first entry. A table that reads must keep its bytes when a text is set
// to itself; a new text is either refused with the bytes untouched, or written so that the table
// reads again with the same entries, the edited one holding the text (its breaks as LF) and every
// byte outside the edited lines as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mapstrings/StringTable.h"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::string withLineFeeds(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            out.push_back('\n');
            if (at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
        } else {
            out.push_back(text[at]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(std::string_view("\0\0", 2));
    const std::string bytes(input.substr(0, split));
    const std::string_view text =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 2);

    auto read = mapstrings::StringTable::read(bytes, "fuzz");
    if (!std::holds_alternative<mapstrings::StringTable>(read)) {
        return 0;
    }
    auto& table = std::get<mapstrings::StringTable>(read);
    // Setting a shadowed entry's text would set the first entry of its id instead.
    for (const auto& entry : table.entries()) {
        if (!entry.shadowed) {
            check(!table.setText(entry.id, entry.text));
        }
    }
    check(table.bytes() == bytes && !table.changed());
    if (table.entries().empty()) {
        return 0;
    }

    const auto before = table.entries();
    const mapstrings::TableEntry& edited = before.front();
    if (table.setText(edited.id, text)) {
        check(table.bytes() == bytes && !table.changed());
        return 0;
    }
    const std::string& after = table.bytes();
    auto again = mapstrings::StringTable::read(after, "fuzz");
    check(std::holds_alternative<mapstrings::StringTable>(again));
    const auto& entries = std::get<mapstrings::StringTable>(again).entries();
    check(entries.size() == before.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        check(entries[i].id == before[i].id && entries[i].comment == before[i].comment);
        check(entries[i].shadowed == before[i].shadowed);
        check(entries[i].text == (i == 0 ? withLineFeeds(text) : before[i].text));
    }
    const std::size_t tail = bytes.size() - edited.linesEnd;
    check(after.compare(0, edited.linesBegin, bytes, 0, edited.linesBegin) == 0);
    check(after.size() >= tail &&
          after.compare(after.size() - tail, tail, bytes, edited.linesEnd, tail) == 0);
    return 0;
}
