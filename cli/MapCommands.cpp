// The map commands of tintwright-cli over the map library.
#include "cli/MapCommands.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "cli/Program.h"
#include "cli/ProgramMessages.h"
#include "cli/Utf8.h"
#include "cli/WholeOutput.h"
#include "mapstrings/Files.h"
#include "mapstrings/Label.h"
#include "mapstrings/Map.h"
#include "markup/Writers.h"

namespace cli {

namespace {

// Faults of the request, such as a text the map cannot hold or an id it lacks, give Usage; faults
// of the map file itself give InputOutput. With no default case a compiler can warn about a kind
// added later, and the last return covers values outside the enumerators.
ExitStatus statusOf(mapstrings::FailureKind kind) {
    switch (kind) {
        case mapstrings::FailureKind::NotUtf8:
            return ExitStatus::InvalidUtf8;
        case mapstrings::FailureKind::CannotHold:
        case mapstrings::FailureKind::NoSuchEntry:
            return ExitStatus::Usage;
        case mapstrings::FailureKind::NotAMap:
        case mapstrings::FailureKind::Unreadable:
        case mapstrings::FailureKind::Malformed:
        case mapstrings::FailureKind::Unwritable:
            return ExitStatus::InputOutput;
    }
    return ExitStatus::InputOutput;
}

ExitStatus failed(std::FILE* errors, const mapstrings::Failure& failure) {
    report(errors, failure.message);
    return statusOf(failure.kind);
}

// An id as "STRING n" names it: decimal digits, leading zeros allowed.
std::optional<std::uint32_t> idOf(const std::string& text) {
    // Ten digits are enough for 4294967295 and keep the sum far below the 64-bit limit, so the
    // range check after the loop sees the true value: 4294967296 passes here and is refused there.
    // Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t id = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        id = id * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (id > 0xFFFFFFFFu) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(id);
}

// The text of `set` from its words, a file or standard input; a text read from a file or a
// stream loses one final line break, as the input of a build does.
std::optional<std::string> newText(const MapOptions& options, std::FILE* input, std::FILE* errors) {
    // A lone "-" is treated like no words at all, so it does not clash with --file; given both,
    // the file is read.
    const bool fromWords = !options.words.empty() && options.words != std::vector<std::string>{"-"};
    if (fromWords && options.file) {
        report(errors, "give the text either as arguments or with --file, not both");
        return std::nullopt;
    }
    if (fromWords) {
        std::string text;
        for (const std::string& word : options.words) {
            text += (text.empty() ? "" : " ") + word;
        }
        return text;
    }
    std::string text;
    if (options.file) {
        mapstrings::BytesOrFailure bytes =
            mapstrings::readWholeFile(mapstrings::pathOf(*options.file));
        if (const auto* failure = std::get_if<mapstrings::Failure>(&bytes)) {
            report(errors, failure->message);
            return std::nullopt;
        }
        text = std::move(std::get<std::string>(bytes));
    } else {
        char chunk[65536];
        std::size_t got = 0;
        // fread returns 0 both at the end and on an error, so ferror must be asked after the loop;
        // without that a broken read would pass for a shorter text.
        while ((got = std::fread(chunk, 1, sizeof chunk, input)) > 0) {
            text.append(chunk, got);
        }
        if (std::ferror(input)) {
            report(errors, std::string("cannot read standard input: ") + std::strerror(errno));
            return std::nullopt;
        }
    }
    if (text.ends_with('\n')) {
        text.resize(text.size() - (text.ends_with("\r\n") ? 2 : 1));
    }
    return text;
}

// Builds the whole listing in memory and writes it with one call. The plain form shows a label
// derived from the entry's comment, while the JSON form gives the comment itself, or null when
// there is none, and adds the places that refer to the id.
ExitStatus listEntries(const mapstrings::Map& map, std::size_t table, bool json, std::FILE* output,
                       std::FILE* errors) {
    std::string out = json ? "[" : "";
    bool first = true;
    for (const mapstrings::TableEntry& entry : map.tables()[table].table.entries()) {
        // The game reads only the first entry of an id; a later one is left as it is, unlisted.
        if (entry.shadowed) {
            continue;
        }
        if (!json) {
            out += listLine(entry.id, mapstrings::labelOf(entry.comment), entry.text);
            continue;
        }
        // The separator goes before an entry, not after it, so no comma trails the last one. If
        // `first` is still true after the loop, nothing was listed and the array closes as "[]".
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"id\": " + std::to_string(entry.id) +
               ", \"comment\": " + (entry.comment ? jsonString(*entry.comment) : "null") +
               ", \"text\": " + jsonString(entry.text) + ", \"refs\": [";
        bool firstReference = true;
        for (const mapstrings::Reference& reference : map.referencesTo(entry.id)) {
            out += firstReference ? "" : ", ";
            firstReference = false;
            out += "{\"file\": " + jsonString(reference.file) +
                   ", \"offset\": " + std::to_string(reference.offset) + "}";
        }
        out += "]}";
    }
    if (json) {
        out += first ? "]\n" : "\n]\n";
    }
    return writeWhole(output, errors, out);
}

// The entry's drawn text coloured as a build with the options colours it: each line on its own
// with --per-line.
std::string colouredText(const BuildColouring& colouring, bool perLine, const std::string& text) {
    std::u16string units;
    appendUtf16(text, units);
    // Codes already in the entry are taken out first, so they are neither coloured as if they were
    // text nor nested inside the new ones.
    const std::u16string drawn = markup::stripMarkup(units);
    std::string result;
    if (!perLine) {
        appendUtf8(colourText(colouring.request, colouring.gradient, drawn).markup, result);
        return result;
    }
    std::size_t at = 0;
    while (true) {
        // On the last line `stop` is npos, and `stop - at` is then at least as long as what
        // remains, so substr yields the rest of the text.
        const std::size_t stop = drawn.find(u'\n', at);
        const std::u16string_view line = std::u16string_view(drawn).substr(at, stop - at);
        // An empty line gets its break but no code: "a\n\nb" becomes a coloured "a", two breaks
        // and a coloured "b".
        if (!line.empty()) {
            appendUtf8(colourText(colouring.request, colouring.gradient, line).markup, result);
        }
        if (stop == std::u16string::npos) {
            return result;
        }
        result.push_back('\n');
        at = stop + 1;
    }
}

// The backup must come before the save, or the copy would hold the new text. If the backup fails,
// the save is not tried.
ExitStatus saved(mapstrings::Map& map, bool backup, std::FILE* errors) {
    if (backup) {
        if (auto failure = map.backup()) {
            return failed(errors, *failure);
        }
    }
    if (auto failure = map.save()) {
        return failed(errors, *failure);
    }
    return ExitStatus::Success;
}

}  // namespace

std::string listLine(std::uint32_t id, const std::string& label, const std::string& text) {
    std::string line = std::to_string(id) + "\t" + label + "\t";
    // Line feeds are escaped so that an entry stays on one line. Tabs and backslashes pass
    // unchanged; jsonString escapes those as well.
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else {
            line.push_back(c);
        }
    }
    return line + "\n";
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        const auto unit = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (unit < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out.push_back(kHex[unit >> 4]);
                    out.push_back(kHex[unit & 0xF]);
                } else {
                    out.push_back(c);
                }
        }
    }
    return out + "\"";
}

// Arguments are checked and a new text is read before the map is opened, and the ids are looked up
// before an entry is changed. Changes reach the file only through saved, after the last setText
// has succeeded. When colouring three entries, a failure on the third therefore returns before
// anything is saved, including the first two.
ExitStatus runMapCommand(const MapOptions& options, std::FILE* input, std::FILE* output,
                         std::FILE* errors) {
    std::vector<std::uint32_t> ids;
    for (const std::string& text : options.ids) {
        const auto id = idOf(text);
        if (!id) {
            report(errors, "\"" + text + "\" is not an entry id (a whole number)");
            return ExitStatus::Usage;
        }
        ids.push_back(*id);
    }
    std::optional<BuildColouring> colouring;
    if (options.action == MapAction::Colour) {
        colouring = buildColouringFor(options.build, errors);
        if (!colouring) {
            return ExitStatus::Usage;
        }
    }
    std::optional<std::string> text;
    if (options.action == MapAction::Set) {
        text = newText(options, input, errors);
        if (!text) {
            return ExitStatus::InputOutput;
        }
    }

    mapstrings::MapOrFailure opened = mapstrings::Map::open(mapstrings::pathOf(options.map));
    if (const auto* failure = std::get_if<mapstrings::Failure>(&opened)) {
        return failed(errors, *failure);
    }
    mapstrings::Map& map = std::get<mapstrings::Map>(opened);
    const std::string locale = options.locale.value_or("");
    const auto table = map.tableOf(locale);
    if (!table) {
        report(errors, locale.empty() ? options.map + " has no string table"
                                      : options.map + " has no string table for locale " + locale);
        // Listing without a locale is the one case that gives InputOutput here. A named locale, or
        // a command that works on given entries, gives Usage, the same status as an id the table
        // lacks.
        return locale.empty() && options.action == MapAction::List ? ExitStatus::InputOutput
                                                                   : ExitStatus::Usage;
    }
    const mapstrings::StringTable& strings = map.tables()[*table].table;
    for (std::uint32_t id : ids) {
        if (strings.find(id) == nullptr) {
            report(errors, options.map + " has no STRING " + std::to_string(id));
            return ExitStatus::Usage;
        }
    }

    switch (options.action) {
        case MapAction::List:
            return listEntries(map, *table, options.json, output, errors);
        case MapAction::Get:
            return writeWhole(output, errors, strings.find(ids.front())->text + "\n");
        case MapAction::Set:
            if (auto failure = map.setText(*table, ids.front(), *text)) {
                return failed(errors, *failure);
            }
            return saved(map, options.backup, errors);
        case MapAction::Colour:
            for (std::uint32_t id : ids) {
                // The entry is looked up again for each id and its new text is complete before
                // setText runs, so no pointer or reference to an old text is used after the
                // change.
                const std::string coloured =
                    colouredText(*colouring, options.build.perLine, strings.find(id)->text);
                if (auto failure = map.setText(*table, id, coloured)) {
                    report(errors, "STRING " + std::to_string(id) + ": " + failure->message);
                    return statusOf(failure->kind);
                }
            }
            return saved(map, options.backup, errors);
    }
    return ExitStatus::Success;
}

}  // namespace cli
