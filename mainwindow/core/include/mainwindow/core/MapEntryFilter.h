// Which entries of a map's string table the Map Strings window lists: those whose label or drawn
// text holds the words typed (compared in the case-folded forms the window gives), that a chosen
// file refers to, and, when asked, only those over their limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mainwindow::core {

struct MapEntryFacts {
    std::string foldedLabel;
    std::string foldedDrawnText;
    // The map's files that refer to the entry.
    std::vector<std::string> files;
    // The text's UTF-8 bytes and the most the game takes.
    std::size_t bytes = 0;
    std::size_t limit = 0;
};

struct MapEntryFilter {
    // Case-folded; blanks at either end do not count. Empty shows every entry.
    std::string foldedWords;
    std::optional<std::string> file;
    bool overLimitOnly = false;

    bool shows(const MapEntryFacts& entry) const;
};

}  // namespace mainwindow::core
