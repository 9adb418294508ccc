// The longest text tintwright-cli takes (a whole input, or one line of --per-line): a quarter of
// the memory it may have, since a build holds its text and up to three times as much beside it.
// A longer text is refused before it has taken that memory, so an input that never ends
// (/dev/zero) ends the program instead of growing it until the system stops it.
#pragma once

#include <cstddef>

namespace cli {

// A quarter of the smaller of the machine's memory and the limits of the process's address space
// and data; the largest size_t where neither is known.
std::size_t longestText();

}  // namespace cli
