// Command lines for three shells: a program and its arguments quoted so that a POSIX shell,
// cmd.exe or PowerShell hands the program exactly those arguments, and such a line split back
// into its words. A word a shell cannot carry is refused with the reason, never changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mainwindow::core {

enum class Shell { Posix, Cmd, PowerShell };

// The shell a pasted or copied line is for by default on this platform.
Shell platformShell();

// The line, or nullopt and a sentence saying which part the shell cannot carry.
struct ShellLine {
    std::optional<std::string> line;
    std::string problem;
};
ShellLine shellLine(Shell shell, std::string_view program, const std::vector<std::string>& words);

// The words of a line as the shell hands them to the program it runs, the program first; nullopt
// and the reason for a line that is unfinished or does more than run one program.
struct ShellWords {
    std::optional<std::vector<std::string>> words;
    std::string problem;
};
ShellWords splitShellLine(Shell shell, std::string_view line);

// One word for a POSIX shell: as it is when it holds only characters no shell treats specially,
// otherwise in single quotes, each single quote in it written '\''.
std::string shellQuoted(std::string_view word);

// The program and its arguments, each quoted, separated by spaces.
std::string shellCommand(std::string_view program, const std::vector<std::string>& arguments);

}  // namespace mainwindow::core
