// A tintwright-cli command read back into a gradient design: the words of the command, the
// program first, as a shell hands them on, and the design and text they ask for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "markup/GradientDesign.h"

namespace mainwindow::core {

// The design and the text in UTF-8, or nullopt and a sentence saying which word cannot be read
// and why: an option the designer does not hold, a value out of range, no colour.
struct CommandDesign {
    std::optional<markup::GradientDesign> design;
    std::string text;
    std::string problem;
};
CommandDesign designOfCommand(const std::vector<std::string>& words);

}  // namespace mainwindow::core
