// The arguments of "tintwright-cli map ...", read with CLI11 into the map options.
#pragma once

#include <string>
#include <vector>

namespace cli {

// What --help says of the map commands, also at the end of the program's own help.
extern const char* const kMapHelp;

// `arguments` are the program's, in UTF-8, the program's name first and "map" second.
int runMapMain(const std::vector<std::string>& arguments);

}  // namespace cli
