// A short name for an entry from its comment, for lists: the editor's comment
// "Units: H000 (Footman), Tip (Tooltip)" names the object and the field, "Footman — Tooltip";
// any other comment is named by its first line.
#pragma once

#include <optional>
#include <string>

namespace mapstrings {

std::string labelOf(const std::optional<std::string>& comment);

}  // namespace mapstrings
