#include "cli/ArgumentQuote.h"

#include <algorithm>
#include <vector>

namespace cli {

namespace {

// The bytes of the first kQuotedCharacters characters of `argument`; all of it when it has no
// more. A byte that is not a continuation byte starts a character; an argument that is not UTF-8
// is cut all the same, at the start of a character within 4 bytes a character, or at that many
// bytes when it has no start there.
std::size_t quotedBytes(std::string_view argument) {
    constexpr std::size_t kMostBytes = 4 * kQuotedCharacters;
    std::size_t characters = 0;
    std::size_t lastStart = 0;
    for (std::size_t at = 0; at < argument.size(); ++at) {
        if ((static_cast<unsigned char>(argument[at]) & 0xC0) != 0x80) {
            if (characters++ == kQuotedCharacters) {
                return at;
            }
            lastStart = at;
        }
        if (at == kMostBytes) {
            return lastStart > 0 ? lastStart : at;
        }
    }
    return argument.size();
}

std::string cut(std::string_view argument) {
    const std::size_t kept = quotedBytes(argument);
    if (kept == argument.size()) {
        return std::string(argument);
    }
    return std::string(argument.substr(0, kept)) + "... (" + std::to_string(argument.size()) +
           " bytes)";
}

}  // namespace

std::string quotedArgument(std::string_view argument) {
    std::string quoted(1, '"');
    quoted += cut(argument);
    quoted += '"';
    return quoted;
}

std::string withArgumentsCut(std::string message, std::span<const std::string> arguments) {
    std::vector<const std::string*> longOnes;
    for (const std::string& argument : arguments) {
        if (quotedBytes(argument) < argument.size()) {
            longOnes.push_back(&argument);
        }
    }
    // The longest first, so that one that holds another is cut whole.
    std::sort(longOnes.begin(), longOnes.end(),
              [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
    for (const std::string* argument : longOnes) {
        const std::string shown = cut(*argument);
        for (std::size_t at = message.find(*argument); at != std::string::npos;
             at = message.find(*argument, at + shown.size())) {
            message.replace(at, argument->size(), shown);
        }
    }
    return message;
}

}  // namespace cli
