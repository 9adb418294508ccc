// Where tintwright-cli meets the operating system: its arguments, its standard streams and the
// files it reads. Everything past these edges is UTF-8 bytes on every system; on Windows they turn
// the wide command line, the C runtime's text mode and the console's code page into that.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// The program's arguments in UTF-8, the program's name first. Windows hands argv over in the
// ANSI code page, which cannot hold most characters, so there they come from the wide command
// line; elsewhere argv is taken as it is.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// Standard input and output carry bytes unchanged (no CR LF translation on Windows). A Windows
// console given as standard output is switched to UTF-8 and to reading escape sequences, so that
// --preview draws its colours; the console is set back as it was when the program ends.
void prepareStandardStreams();

// Opens a file for reading bytes, its path in UTF-8; nullptr with errno set when it cannot be.
// A folder is refused with EISDIR on every system.
std::FILE* openForReading(const std::string& path);

}  // namespace cli
