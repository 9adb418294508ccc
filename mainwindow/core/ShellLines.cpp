/*
 * Turns a program and its words into one line for a POSIX shell, cmd.exe or PowerShell, and splits
 * such a line back into words. shellLine picks the quoting for the shell and gives either the line
 * or the reason why the text cannot go into one; splitShellLine trims the line and hands it to
 * that shell's splitter. The splitters run and expand nothing: syntax they recognise as more than
 * plain words ends in a refusal. Quoting and splitting mirror each other, so a change to how a
 * shell's words are quoted has to be matched in its splitter.
 */
#include "mainwindow/core/ShellLines.h"

#include <algorithm>

namespace mainwindow::core {
namespace {

bool shellSafe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("@%+=:,./_-").find(c) != std::string_view::npos;
}

bool holds(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

bool anyWordHolds(const std::vector<std::string>& words, char c) {
    return std::any_of(words.begin(), words.end(),
                       [c](const std::string& word) { return word.find(c) != std::string::npos; });
}

// How the C runtime of a Windows program splits its command line: a word with a blank or a
// quote goes in double quotes, each quote in it and the backslashes before a quote or the closing
// quote doubled and escaped.
std::string runtimeQuoted(std::string_view word) {
    // A backslash alone asks for no quotes: C:\dir stays as it is. The empty word does need them,
    // or it would vanish from the command line.
    if (!word.empty() && word.find_first_of(" \t\n\v\"") == std::string_view::npos) {
        return std::string(word);
    }
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character is known, since only a quote gives
        // them a meaning. Before a quote, n of them become 2n + 1: one becomes three, read back as
        // one backslash and a plain quote. Before another character they are written as they were.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

// cmd.exe never sees a quote of its own: every character it treats specially, the quotes
// included, is escaped with a caret, and it hands the rest of the line to the program unchanged.
std::string cmdWord(std::string_view word) {
    std::string escaped;
    for (const char c : runtimeQuoted(word)) {
        // With carets on the quotes too, cmd.exe never enters a quoted stretch, where a caret
        // would be an ordinary character. So a&b becomes a^&b, and a b becomes ^"a b^". The % sign
        // is not in the set because shellLine refuses it in the words.
        if (holds("^&|<>()\"!", c)) {
            escaped += '^';
        }
        escaped += c;
    }
    return escaped;
}

// PowerShell takes these four as single quotes too, inside a single-quoted string as outside.
bool isSingleQuoteAt(std::string_view text, std::size_t at, std::size_t& length) {
    if (text[at] == '\'') {
        length = 1;
        return true;
    }
    // These are U+2018 to U+201B, in UTF-8 the bytes E2 80 and then 98 to 9B. length is written
    // only on a match, so callers set it to 1 beforehand and can step by it either way.
    if (text.substr(at, 2) == "\xE2\x80" && at + 2 < text.size() &&
        (text[at + 2] >= '\x98' && text[at + 2] <= '\x9B')) {
        length = 3;
        return true;
    }
    return false;
}

bool powerShellPlain(std::string_view word) {
    return !word.empty() && word != "--" && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               holds("_./:+-", c);
    });
}

std::string powerShellWord(std::string_view word) {
    if (powerShellPlain(word)) {
        return std::string(word);
    }
    std::string quoted = "'";
    for (std::size_t k = 0; k < word.size();) {
        std::size_t length = 1;
        // A quote character is written twice, with the same bytes, and splitPowerShell keeps one
        // of the two: it's becomes 'it''s'.
        if (isSingleQuoteAt(word, k, length)) {
            quoted.append(word.substr(k, length));
        }
        quoted.append(word.substr(k, length));
        k += length;
    }
    return quoted + "'";
}

// A refusal carries a reason and no words, a successful split words and an empty reason.
ShellWords refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// A word is made of pieces that touch, quoted or not: 'it'\''s' joins three pieces into it's. A
// refusal on the way drops the words found so far.
ShellWords splitPosix(std::string_view line) {
    std::vector<std::string> words;
    std::size_t k = 0;
    while (k < line.size()) {
        if (blank(line[k]) || line[k] == '\n') {
            ++k;
            continue;
        }
        // These two are special only where a word begins, as a comment and a home directory. In
        // a#b the # is taken as an ordinary character further down.
        if (line[k] == '#' || line[k] == '~') {
            return refused(std::string("an unquoted ") + line[k] + " at the start of a word");
        }
        std::string word;
        while (k < line.size() && !blank(line[k]) && line[k] != '\n') {
            const char c = line[k];
            if (c == '\'') {
                const std::size_t end = line.find('\'', k + 1);
                if (end == std::string_view::npos) {
                    return refused("a single quote that is not closed");
                }
                word.append(line.substr(k + 1, end - k - 1));
                k = end + 1;
            } else if (c == '"') {
                ++k;
                for (;;) {
                    if (k >= line.size()) {
                        return refused("a double quote that is not closed");
                    }
                    const char inner = line[k];
                    if (inner == '"') {
                        ++k;
                        break;
                    }
                    if (inner == '$' || inner == '`') {
                        return refused(std::string("a ") + inner +
                                       " in double quotes, which the shell would expand");
                    }
                    // In double quotes a backslash escapes only these five characters and stays in
                    // the word before any other. An escaped $ or backquote is stepped over as a
                    // pair, so it never meets the refusal above. An escaped line break adds
                    // nothing to the word.
                    if (inner == '\\' && k + 1 < line.size() && holds("$`\"\\\n", line[k + 1])) {
                        if (line[k + 1] != '\n') {
                            word += line[k + 1];
                        }
                        k += 2;
                        continue;
                    }
                    word += inner;
                    ++k;
                }
            } else if (c == '\\') {
                if (k + 1 >= line.size()) {
                    return refused("a backslash at the end of the line");
                }
                if (line[k + 1] != '\n') {
                    word += line[k + 1];
                }
                k += 2;
            } else if (holds("$`;&|<>()*?[", c)) {
                return refused(std::string("an unquoted ") + c +
                               ", which makes the line more than one program with its words");
            } else {
                word += c;
                ++k;
            }
        }
        words.push_back(std::move(word));
    }
    return {std::move(words), {}};
}

// The line as cmd.exe hands it on: carets taken off what they escape, quotes toggling where they
// are not escaped, and nothing run but the one program.
ShellWords splitCmd(std::string_view line) {
    // The line is read twice, first as cmd.exe does, into handed, and then as the program's
    // runtime splits it. One pass could not do both, because an escaped quote toggles nothing for
    // cmd.exe but opens a quoted stretch for the runtime: ^"a b^" becomes "a b" and then the
    // single word a b.
    std::string handed;
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (c == '%') {
            return refused("a % sign, which cmd.exe expands");
        }
        if (c == '\r' || c == '\n') {
            return refused("a line break, which ends the command in cmd.exe");
        }
        if (!quoted && c == '^') {
            if (k + 1 >= line.size()) {
                return refused("a caret at the end of the line");
            }
            handed += line[++k];
            continue;
        }
        if (!quoted && holds("&|<>", c)) {
            return refused(std::string("an unescaped ") + c +
                           ", which makes the line more than one program with its words");
        }
        if (c == '"') {
            quoted = !quoted;
        }
        handed += c;
    }
    std::vector<std::string> words;
    std::size_t k = 0;
    while (k < handed.size()) {
        if (blank(handed[k])) {
            ++k;
            continue;
        }
        std::string word;
        bool inQuotes = false;
        while (k < handed.size() && (inQuotes || !blank(handed[k]))) {
            std::size_t backslashes = 0;
            while (k < handed.size() && handed[k] == '\\') {
                ++backslashes;
                ++k;
            }
            if (k < handed.size() && handed[k] == '"') {
                // Half of the backslashes before a quote are kept, and an odd one makes the quote
                // a plain character: three give one backslash and a plain quote, two give one
                // backslash and a quote that opens or closes.
                word.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    word += '"';
                } else if (inQuotes && k + 1 < handed.size() && handed[k + 1] == '"') {
                    // A doubled quote inside a quoted stretch is one plain quote, and the stretch
                    // goes on. The first is stepped over here, the second after the branches.
                    word += '"';
                    ++k;
                } else {
                    inQuotes = !inQuotes;
                }
                ++k;
                continue;
            }
            word.append(backslashes, '\\');
            if (k < handed.size() && (inQuotes || !blank(handed[k]))) {
                word += handed[k++];
            }
        }
        words.push_back(std::move(word));
    }
    return {std::move(words), {}};
}

ShellWords splitPowerShell(std::string_view line) {
    std::vector<std::string> words;
    std::size_t k = 0;
    // True only until the first word or call operator, so that an & further on meets the refusal
    // below.
    bool first = true;
    while (k < line.size()) {
        if (blank(line[k])) {
            ++k;
            continue;
        }
        // The call operator before a quoted program name.
        if (first && line[k] == '&' && k + 1 < line.size() && blank(line[k + 1])) {
            k += 2;
            first = false;
            continue;
        }
        first = false;
        std::string word;
        while (k < line.size() && !blank(line[k])) {
            std::size_t length = 1;
            if (isSingleQuoteAt(line, k, length)) {
                k += length;
                for (;;) {
                    if (k >= line.size()) {
                        return refused("a single quote that is not closed");
                    }
                    std::size_t quoteLength = 1;
                    if (isSingleQuoteAt(line, k, quoteLength)) {
                        std::size_t nextLength = 1;
                        if (k + quoteLength < line.size() &&
                            isSingleQuoteAt(line, k + quoteLength, nextLength)) {
                            // The two quotes need not be the same character; the first is the one
                            // kept.
                            word.append(line.substr(k, quoteLength));
                            k += quoteLength + nextLength;
                            continue;
                        }
                        k += quoteLength;
                        break;
                    }
                    word += line[k++];
                }
            } else if (holds("\"$`;|&(){}@#<>,", line[k])) {
                return refused(std::string("a ") + line[k] +
                               " outside single quotes, which PowerShell reads as more than a "
                               "word");
            } else {
                word += line[k++];
            }
        }
        words.push_back(std::move(word));
    }
    return {std::move(words), {}};
}

}  // namespace

// PowerShell is never the answer here, so a caller that wants it has to name it.
Shell platformShell() {
#ifdef _WIN32
    return Shell::Cmd;
#else
    return Shell::Posix;
#endif
}

ShellLine shellLine(Shell shell, std::string_view program, const std::vector<std::string>& words) {
    if (anyWordHolds(words, '\0')) {
        return {std::nullopt,
                "The text holds a NUL character, which no shell can hand to a program."};
    }
    std::vector<std::string> all = {std::string(program)};
    all.insert(all.end(), words.begin(), words.end());
    std::string line;
    switch (shell) {
        case Shell::Posix:
            line = shellCommand(program, words);
            break;
        case Shell::Cmd:
            if (anyWordHolds(words, '\n') || anyWordHolds(words, '\r')) {
                return {std::nullopt,
                        "The text holds a line break, which ends a command in cmd.exe."};
            }
            if (anyWordHolds(words, '%')) {
                return {std::nullopt,
                        "The text holds a % sign, which cmd.exe expands one way at its prompt "
                        "and another in a batch file."};
            }
            for (const std::string& word : all) {
                if (!line.empty()) {
                    line += ' ';
                }
                line += cmdWord(word);
            }
            break;
        case Shell::PowerShell:
            if (anyWordHolds(words, '"')) {
                return {std::nullopt,
                        "The text holds a double quote, which PowerShell 5 and PowerShell 7 "
                        "hand to a program differently."};
            }
            if (std::any_of(words.begin(), words.end(),
                            [](const std::string& word) { return word.empty(); })) {
                return {std::nullopt,
                        "The text is empty, and PowerShell 5 hands no empty word to a program."};
            }
            // PowerShell takes a quoted string at the start of a line as a value and not as a
            // command, so a program that needs quotes needs the call operator too: & 'my tool'.
            // splitPowerShell steps over that operator.
            line = powerShellPlain(program) ? std::string(program) : "& " + powerShellWord(program);
            for (const std::string& word : words) {
                line += ' ';
                line += powerShellWord(word);
            }
            break;
    }
    return {std::move(line), {}};
}

ShellWords splitShellLine(Shell shell, std::string_view line) {
    // Without this, a line copied with its final line break would be refused by splitCmd.
    while (!line.empty() && holds(" \t\r\n", line.back())) {
        line.remove_suffix(1);
    }
    switch (shell) {
        case Shell::Cmd:
            return splitCmd(line);
        case Shell::PowerShell:
            return splitPowerShell(line);
        case Shell::Posix:
            break;
    }
    return splitPosix(line);
}

// Nothing is special inside POSIX single quotes, not even a backslash, so a quote cannot be
// escaped there. The stretch is closed, an escaped quote added and a new stretch opened: it's
// becomes 'it'\''s'. The empty word becomes '', which keeps it a word.
std::string shellQuoted(std::string_view word) {
    if (!word.empty() && std::all_of(word.begin(), word.end(), shellSafe)) {
        return std::string(word);
    }
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Each part is quoted by itself, so the blanks between parts are the only unquoted ones: echo with
// the argument a b gives echo 'a b'.
std::string shellCommand(std::string_view program, const std::vector<std::string>& arguments) {
    std::string command = shellQuoted(program);
    for (const std::string& argument : arguments) {
        command += ' ';
        command += shellQuoted(argument);
    }
    return command;
}

}  // namespace mainwindow::core
