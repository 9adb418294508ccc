// A gradient design kept in a file: a small JSON object with the format's name and version, the
// stops, the colour space, the hue's way round, the steps, the alpha and the writing options.
// docs/design-file.md describes it. Only text is read and written here; the callers own the files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "markup/GradientDesign.h"

namespace markup {

inline constexpr std::string_view kDesignFormat = "tintwright-design";
inline constexpr int kDesignVersion = 1;

// The design as the file holds it, ending with a line break.
std::string designFileText(const GradientDesign& design);

// The design, or nullopt and a sentence saying what is wrong with the text: not JSON, not a
// design, a newer version than this program reads, or a field out of its range.
struct DesignReading {
    std::optional<GradientDesign> design;
    std::string problem;
};
DesignReading readDesignFile(std::string_view text);

}  // namespace markup
