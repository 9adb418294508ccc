/*
 * Decides whether a map entry is shown: it must pass each condition that is set, and an unset one
 * lets it through.
 */
#include "mainwindow/core/MapEntryFilter.h"

#include <algorithm>
#include <string_view>

namespace mainwindow::core {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool MapEntryFilter::shows(const MapEntryFacts& entry) const {
    // An entry exactly at its limit is hidden: with a limit of 100, 101 bytes is the first size
    // shown.
    if (overLimitOnly && entry.bytes <= entry.limit) {
        return false;
    }
    if (file && std::find(entry.files.begin(), entry.files.end(), *file) == entry.files.end()) {
        return false;
    }
    const std::string_view words = trimmed(foldedWords);
    return words.empty() || entry.foldedLabel.find(words) != std::string::npos ||
           entry.foldedDrawnText.find(words) != std::string::npos;
}

}  // namespace mainwindow::core
