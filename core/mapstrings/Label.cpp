// The label of an entry from the comment the editor writes above it.
#include "mapstrings/Label.h"

#include <string_view>

namespace mapstrings {

namespace {

// The text between the first "(" at or after `from` and its ")"; `from` moves past it.
std::optional<std::string_view> nextParenthesis(std::string_view text, std::size_t& from) {
    const std::size_t open = text.find('(', from);
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    from = close + 1;
    return text.substr(open + 1, close - open - 1);
}

}  // namespace

std::string labelOf(const std::optional<std::string>& comment) {
    if (!comment) {
        return {};
    }
    const std::string_view text = *comment;
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    std::size_t from = firstLine.find(':');
    if (from != std::string_view::npos) {
        const auto object = nextParenthesis(firstLine, from);
        const auto field = object ? nextParenthesis(firstLine, from) : std::nullopt;
        if (object && field) {
            return std::string(*object) + " \u2014 " + std::string(*field);
        }
    }
    return std::string(firstLine);
}

}  // namespace mapstrings
