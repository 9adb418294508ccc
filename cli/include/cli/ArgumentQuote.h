// How a message shows an argument it refuses: in quotes, and no more than its first 60
// characters however long it is, so that a colour name of a megabyte gives a message of a line.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::size_t kQuotedCharacters = 60;

// `argument` in double quotes; one of more than kQuotedCharacters characters (UTF-8) as its
// first ones, "..." and its length in bytes. Bytes that are not UTF-8 are cut all the same, after
// at most 4 bytes a character.
std::string quotedArgument(std::string_view argument);

// `message` with every argument of `arguments` that is longer than kQuotedCharacters characters
// cut to its first ones, "..." and its length in bytes, for a message of the argument parser,
// which shows arguments whole.
std::string withArgumentsCut(std::string message, std::span<const std::string> arguments);

}  // namespace cli
