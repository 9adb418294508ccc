// The names the markup library gives in English (the game's player colours, the gradient presets
// and their descriptions) as the windows show them in the language in use.
#pragma once

#include <QString>

#include <string_view>

namespace editor {

// The translation of a player colour's name ("Light Blue"), of a preset's name ("fire") or of its
// description; a name without a translation as it is.
QString shownName(std::string_view english);

}  // namespace editor
