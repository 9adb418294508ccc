// Random tables edited at random against a plain model of the format: the model keeps each
// entry's parts (id, comments, lines, break, blank lines after it) and writes the whole file from
// them; the table must list what the model holds and, after every edit, hold exactly the bytes the
// model writes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "mapstrings/StringTable.h"

namespace {

struct ModelEntry {
    std::string header;  // "STRING 7" or "STRING 007"
    std::uint32_t id;
    std::vector<std::string> comments;
    std::vector<std::string> lines;
    std::string lineBreak;
    int blanksAfter;
};

struct Model {
    bool byteOrderMark;
    std::vector<ModelEntry> entries;

    std::string bytes() const {
        std::string out = byteOrderMark ? "\xEF\xBB\xBF" : "";
        for (const ModelEntry& entry : entries) {
            out += entry.header + entry.lineBreak;
            for (const std::string& comment : entry.comments) {
                out += "// " + comment + entry.lineBreak;
            }
            out += "{" + entry.lineBreak;
            for (const std::string& line : entry.lines) {
                out += line + entry.lineBreak;
            }
            out += "}" + entry.lineBreak;
            for (int i = 0; i < entry.blanksAfter; ++i) {
                out += entry.lineBreak;
            }
        }
        return out;
    }

    static std::string textOf(const std::vector<std::string>& lines) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += (i == 0 ? "" : "\n") + lines[i];
        }
        return text;
    }
};

std::string randomLine(std::mt19937& draws) {
    static const std::vector<std::string> pieces{
        "a", "Footman", " ",      "|cffff0000", "|r", "|n", "\xC3\xA9", "\xF0\x9F\x98\x80",
        "{", "x}",      "STRING", "//",         "\t"};
    std::string line;
    const int count = std::uniform_int_distribution<int>(0, 5)(draws);
    for (int i = 0; i < count; ++i) {
        line += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(draws)];
    }
    // A line must not read as the end of the entry or start with a closing brace.
    if (line.find_first_not_of(" \t") != std::string::npos &&
        line[line.find_first_not_of(" \t")] == '}') {
        line.insert(line.begin(), 'a');
    }
    if (line.find_first_not_of(" \t") == std::string::npos) {
        line += "b";
    }
    return line;
}

std::vector<std::string> randomLines(std::mt19937& draws) {
    std::vector<std::string> lines;
    const int count = std::uniform_int_distribution<int>(0, 3)(draws);
    for (int i = 0; i < count; ++i) {
        lines.push_back(randomLine(draws));
    }
    return lines;
}

Model randomModel(std::mt19937& draws) {
    Model model;
    model.byteOrderMark = draws() % 2 == 0;
    const bool crlf = draws() % 2 == 0;
    std::uint32_t id = 0;
    const int count = std::uniform_int_distribution<int>(1, 8)(draws);
    for (int i = 0; i < count; ++i) {
        ModelEntry entry;
        // Gaps, and now and then an id used again.
        id = draws() % 5 == 0 && id > 0
                 ? id
                 : id + std::uniform_int_distribution<std::uint32_t>(1, 4)(draws);
        entry.id = id;
        entry.header =
            draws() % 3 == 0
                ? "STRING " +
                      std::string(3 - std::min<std::size_t>(3, std::to_string(id).size()), '0') +
                      std::to_string(id)
                : "STRING " + std::to_string(id);
        if (draws() % 3 == 0) {
            entry.comments.push_back("Units: H00" + std::to_string(i) + " (Unit), Tip (Tooltip)");
        }
        entry.lines = randomLines(draws);
        // Mostly one kind of break in a file, now and then another.
        entry.lineBreak = (crlf != (draws() % 7 == 0)) ? "\r\n" : "\n";
        entry.blanksAfter = std::uniform_int_distribution<int>(0, 2)(draws);
        model.entries.push_back(entry);
    }
    return model;
}

TEST(StringTablePropertyTest, RandomEditsMatchThePlainModel) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 draws(seed);
        Model model = randomModel(draws);
        auto read = mapstrings::StringTable::read(model.bytes(), "model");
        ASSERT_TRUE(std::holds_alternative<mapstrings::StringTable>(read)) << "seed " << seed;
        auto& table = std::get<mapstrings::StringTable>(read);
        ASSERT_EQ(table.entries().size(), model.entries.size()) << "seed " << seed;
        for (std::size_t i = 0; i < model.entries.size(); ++i) {
            EXPECT_EQ(table.entries()[i].id, model.entries[i].id) << "seed " << seed;
            EXPECT_EQ(table.entries()[i].text, Model::textOf(model.entries[i].lines))
                << "seed " << seed;
        }
        for (int edit = 0; edit < 6; ++edit) {
            const std::size_t pick =
                std::uniform_int_distribution<std::size_t>(0, model.entries.size() - 1)(draws);
            const std::uint32_t id = model.entries[pick].id;
            // The game's entry for an id is the first; the model edits that one.
            std::size_t first = 0;
            while (model.entries[first].id != id) {
                ++first;
            }
            const std::vector<std::string> lines = randomLines(draws);
            const std::string text = Model::textOf(lines);
            const bool same = text == Model::textOf(model.entries[first].lines);
            ASSERT_FALSE(table.setText(id, text)) << "seed " << seed;
            if (!same) {
                model.entries[first].lines = lines;
            }
            ASSERT_EQ(table.bytes(), model.bytes()) << "seed " << seed << " edit " << edit;
        }
    }
}

}  // namespace
