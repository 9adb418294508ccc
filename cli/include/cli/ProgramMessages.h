// The program's messages on its error stream, each one line after the program's name.
#pragma once

#include <cstdio>
#include <string>

namespace cli {

inline void report(std::FILE* errors, const std::string& message) {
    std::fprintf(errors, "tintwright-cli: %s\n", message.c_str());
}

}  // namespace cli
