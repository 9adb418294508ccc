// Command lines for a POSIX shell, cmd.exe and PowerShell: each word quoted by the shell's rules
// (the rows worked by hand from them), a text a shell cannot carry refused, and lines split
// back into the words the shell would hand on, or refused when they do more than run a program.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/core/ShellLines.h"

namespace mainwindow::core {
namespace {

using Words = std::vector<std::string>;

// One argument after "-c #FF8001 --" as each shell writes it.
TEST(ShellLineQuoting, EachShellQuotesAWordByItsOwnRules) {
    // A null expectation means that the shell must refuse the word. For cmd.exe two layers are
    // written: a backslash before an inner quote for the program's own argument parsing, and a
    // caret before each quote and special character for cmd.exe. So the quotes around hi become
    // \^" and the outer ones ^". A trailing backslash is doubled only when the word gets quotes,
    // hence "a b\" changes and "C:\x\" does not.
    const struct {
        std::string word;
        const char* posix;
        const char* cmd;
        const char* powerShell;
    } rows[] = {
        {"plain", "plain", "plain", "plain"},
        {"a b", "'a b'", "^\"a b^\"", "'a b'"},
        {"it's", "'it'\\''s'", "it's", "'it''s'"},
        {"say \"hi\"", "'say \"hi\"'", "^\"say \\^\"hi\\^\"^\"", nullptr},
        // Backslashes count only before a quote, the closing one included.
        {"a b\\", "'a b\\'", "^\"a b\\\\^\"", "'a b\\'"},
        {"C:\\x\\", "'C:\\x\\'", "C:\\x\\", "'C:\\x\\'"},
        {"|cFFFF0000a|r", "'|cFFFF0000a|r'", "^|cFFFF0000a^|r", "'|cFFFF0000a|r'"},
        {"x&y<z>(w)^!", "'x&y<z>(w)^!'", "x^&y^<z^>^(w^)^^^!", "'x&y<z>(w)^!'"},
        {"$HOME `pwd`", "'$HOME `pwd`'", "^\"$HOME `pwd`^\"", "'$HOME `pwd`'"},
        // PowerShell reads the curly single quotes as quotes too.
        {"\u2018q\u2019", "'\u2018q\u2019'", "\u2018q\u2019", "'\u2018\u2018q\u2019\u2019'"},
        {"", "''", "^\"^\"", nullptr},
        {"a\nb", "'a\nb'", nullptr, "'a\nb'"},
        {"50%", "50%", nullptr, "'50%'"},
    };
    for (const auto& row : rows) {
        const struct {
            Shell shell;
            const char* expected;
        } forms[] = {
            {Shell::Posix, row.posix}, {Shell::Cmd, row.cmd}, {Shell::PowerShell, row.powerShell}};
        for (const auto& form : forms) {
            const ShellLine line =
                shellLine(form.shell, "tintwright-cli", {"-c", "#FF8001", "--", row.word});
            // A refusal has two parts: no line, and a problem text to show.
            if (form.expected == nullptr) {
                EXPECT_FALSE(line.line) << row.word << " in shell " << int(form.shell);
                EXPECT_FALSE(line.problem.empty()) << row.word;
                continue;
            }
            // Has to be an ASSERT, because the line is dereferenced below.
            ASSERT_TRUE(line.line) << row.word << ": " << line.problem;
            // The fixed words are quoted by the same rules. A # at the start of a word begins a
            // comment in a POSIX shell and in PowerShell, so the colour is quoted there, while
            // cmd.exe gives it no meaning and takes it bare.
            const std::string options =
                form.shell == Shell::PowerShell ? "tintwright-cli -c '#FF8001' '--' "
                : form.shell == Shell::Posix    ? "tintwright-cli -c '#FF8001' -- "
                                                : "tintwright-cli -c #FF8001 -- ";
            EXPECT_EQ(*line.line, options + form.expected) << row.word << " in " << int(form.shell);
        }
    }
}

// cmd.exe ends a command at a line break and expands % before it looks at quotes or carets, so
// neither can be quoted away. NUL is refused for all three, since program arguments are
// NUL-terminated strings.
TEST(ShellLineQuoting, SaysWhatAShellCannotCarry) {
    const struct {
        Shell shell;
        std::string text;
        const char* problem;
    } rows[] = {
        {Shell::Posix, std::string("a\0b", 3), "NUL"},
        {Shell::Cmd, std::string("a\0b", 3), "NUL"},
        {Shell::PowerShell, std::string("a\0b", 3), "NUL"},
        {Shell::Cmd, "one\r\ntwo", "line break"},
        {Shell::Cmd, "100%", "% sign"},
        {Shell::PowerShell, "a\"b", "double quote"},
        {Shell::PowerShell, "", "empty"},
    };
    for (const auto& row : rows) {
        const ShellLine line = shellLine(row.shell, "tintwright-cli", {"--", row.text});
        EXPECT_FALSE(line.line) << row.problem;
        // Only a telling part of the message is compared, so its wording may change around that
        // part.
        EXPECT_NE(line.problem.find(row.problem), std::string::npos) << line.problem;
    }
}

TEST(ShellLineQuoting, AProgramPathWithASpaceIsCalledAsSuch) {
    // PowerShell takes a quoted string at the start of a line as a value and would print it; the &
    // operator makes it a call. The other two shells run a quoted first word as it is.
    EXPECT_EQ(*shellLine(Shell::PowerShell, "C:\\Program Files\\tintwright-cli.exe", {"x"}).line,
              "& 'C:\\Program Files\\tintwright-cli.exe' x");
    EXPECT_EQ(*shellLine(Shell::Cmd, "C:\\Program Files\\tintwright-cli.exe", {"x"}).line,
              "^\"C:\\Program Files\\tintwright-cli.exe^\" x");
    EXPECT_EQ(*shellLine(Shell::Posix, "/opt/my tools/tintwright-cli", {"x"}).line,
              "'/opt/my tools/tintwright-cli' x");
}

// The splitting is checked on lines as people type them, not only as the quoting writes them.
TEST(ShellLineSplitting, HandsOnTheWordsTheShellWould) {
    // In the second POSIX row a backslash within double quotes escapes only the quote and the
    // backslash, so \x keeps both characters. Quoted and bare parts that touch form one word, and
    // '' is an empty word. For cmd.exe, "" inside quotes gives one quote, and backslashes are
    // halved only before a quote: e\\f stays, "g\\" becomes g\. In PowerShell curly and straight
    // quotes mix: a curly one opens the last word, two curly ones give one, and a straight one
    // closes it. The leading & is not handed on as a word.
    const struct {
        Shell shell;
        const char* line;
        Words words;
    } rows[] = {
        {Shell::Posix,
         "tintwright-cli -c '#FF8001' -- 'it'\\''s'",
         {"tintwright-cli", "-c", "#FF8001", "--", "it's"}},
        {Shell::Posix, "  a \"b \\\"c\\\" \\\\ \\x\"  d\\ e\n", {"a", "b \"c\" \\ \\x", "d e"}},
        {Shell::Posix, "a 'b'\"c\"d ''", {"a", "bcd", ""}},
        {Shell::Posix, "a \\\nb", {"a", "b"}},
        {Shell::Cmd,
         "tintwright-cli -c #FF8001 -- ^\"a b^\"",
         {"tintwright-cli", "-c", "#FF8001", "--", "a b"}},
        {Shell::Cmd, "x \"a & b\" c^&d", {"x", "a & b", "c&d"}},
        {Shell::Cmd,
         "x a\\\"b \"c\"\"d\" e\\\\f \"g\\\\\"",
         {"x", "a\"b", "c\"d", "e\\\\f", "g\\"}},
        {Shell::Cmd, "x \"\"\r\n", {"x", ""}},
        {Shell::PowerShell,
         "tintwright-cli -c '#FF8001' '--' 'it''s'",
         {"tintwright-cli", "-c", "#FF8001", "--", "it's"}},
        {Shell::PowerShell,
         "& 'C:\\Program Files\\tintwright-cli.exe' \u2018a\u2019\u2019b'",
         {"C:\\Program Files\\tintwright-cli.exe", "a\u2019b"}},
    };
    for (const auto& row : rows) {
        const ShellWords split = splitShellLine(row.shell, row.line);
        // Stops here on a refusal, since the words are dereferenced next.
        ASSERT_TRUE(split.words) << row.line << ": " << split.problem;
        EXPECT_EQ(*split.words, row.words) << row.line;
    }
}

// Anything the shell would expand, chain, redirect or leave open is refused instead of being
// passed on as text. "$HOME" in double quotes is refused as well, because a POSIX shell still
// expands it there, and so is a caret at the end of a cmd.exe line, which would act on what
// follows.
TEST(ShellLineSplitting, RefusesALineThatDoesMoreThanRunAProgram) {
    const struct {
        Shell shell;
        const char* line;
        const char* problem;
    } rows[] = {
        {Shell::Posix, "tintwright-cli x; rm -rf y", "unquoted ;"},
        {Shell::Posix, "tintwright-cli $(whoami)", "unquoted $"},
        {Shell::Posix, "tintwright-cli \"$HOME\"", "$ in double quotes"},
        {Shell::Posix, "tintwright-cli x | less", "unquoted |"},
        {Shell::Posix, "tintwright-cli *", "unquoted *"},
        {Shell::Posix, "tintwright-cli 'x", "single quote that is not closed"},
        {Shell::Posix, "tintwright-cli \"x", "double quote that is not closed"},
        {Shell::Posix, "tintwright-cli x #y", "unquoted #"},
        {Shell::Cmd, "tintwright-cli x & del y", "unescaped &"},
        {Shell::Cmd, "tintwright-cli x > out", "unescaped >"},
        {Shell::Cmd, "tintwright-cli %PATH%", "% sign"},
        {Shell::Cmd, "tintwright-cli x^", "caret at the end"},
        {Shell::PowerShell, "tintwright-cli \"x\"", "a \" outside single quotes"},
        {Shell::PowerShell, "tintwright-cli $x", "a $ outside single quotes"},
        {Shell::PowerShell, "tintwright-cli x; y", "a ; outside single quotes"},
        {Shell::PowerShell, "tintwright-cli 'x", "single quote that is not closed"},
    };
    for (const auto& row : rows) {
        const ShellWords split = splitShellLine(row.shell, row.line);
        EXPECT_FALSE(split.words) << row.line;
        EXPECT_NE(split.problem.find(row.problem), std::string::npos)
            << row.line << ": " << split.problem;
    }
}

// Whatever a shell can carry comes back word for word from the line written for it.
TEST(ShellLineSplitting, ReadsBackEveryLineTheQuotingWrites) {
    // Each entry strains a rule of at least one shell: trailing backslashes, a backslash before a
    // quote, operators, curly quotes, wildcards, a leading # or ~, and the empty word.
    const Words awkward = {"#FF8001@0.5",
                           "it's",
                           "a  b",
                           "\"quoted\"",
                           "back\\slash\\",
                           "a\\\"b",
                           "&|<>()^!",
                           "\u2018c\u2019",
                           "tab\there",
                           "\u00FC \U0001F600",
                           "--",
                           "$HOME `x`",
                           "*?[",
                           "~",
                           "#c",
                           "",
                           "a\nb",
                           "50%",
                           "^\"^"};
    for (const Shell shell : {Shell::Posix, Shell::Cmd, Shell::PowerShell}) {
        for (const std::string& word : awkward) {
            const ShellLine line = shellLine(shell, "tintwright-cli", {"-c", "red", word});
            // A pair the shell cannot carry has no line to read back, such as "50%" for cmd.exe or
            // the empty word for PowerShell. That these are refused is checked in the quoting
            // tests.
            if (!line.line) {
                continue;
            }
            const ShellWords split = splitShellLine(shell, *line.line);
            ASSERT_TRUE(split.words) << *line.line << ": " << split.problem;
            // The word under test comes last, so a closing quote or a trailing backslash meets the
            // end of the line, and a lost empty word would show as a missing element.
            EXPECT_EQ(*split.words, (Words{"tintwright-cli", "-c", "red", word}))
                << int(shell) << ": " << *line.line;
        }
    }
}

// Here the result is a plain string with no way to refuse a word. A single quote cannot stand
// inside single quotes, so 'it'\''s' closes them, adds an escaped quote and opens them again.
// Bytes outside ASCII are quoted too, as the last row shows.
TEST(ShellQuoting, QuotesEveryWordAShellWouldChange) {
    const struct {
        std::string_view word;
        std::string_view quoted;
    } rows[] = {
        {"--per-line", "--per-line"},
        {"#000000@0.5", "'#000000@0.5'"},
        {"", "''"},
        {"a b", "'a b'"},
        {"it's", "'it'\\''s'"},
        {"$(reboot) `x` \\n *?", "'$(reboot) `x` \\n *?'"},
        {"two\nlines", "'two\nlines'"},
        {"\xC3\xA9", "'\xC3\xA9'"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(shellQuoted(row.word), row.quoted) << row.word;
    }
    // Each word is quoted by itself and joined with single spaces, so words that need no quotes
    // stay readable.
    EXPECT_EQ(shellCommand("tintwright-cli", {"-c", "#FF0000", "--", "it's"}),
              "tintwright-cli -c '#FF0000' -- 'it'\\''s'");
}

}  // namespace
}  // namespace mainwindow::core
