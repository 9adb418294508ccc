#!/usr/bin/env python3
"""Runs tintwright-cli over a table of named command lines and checks, for each, the exact
standard output, a fragment of standard error and the exit status.

Usage: program_table.py PROGRAM VERSION [EMULATOR...]
The emulator, when given, runs the program (wine for a Windows build).
"""
import os
import resource
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[3:] + [sys.argv[1]]
EMULATED = len(sys.argv) > 3
VERSION = sys.argv[2]
# A Windows build writes its messages as Windows text, every line ended by CR LF, while standard
# output carries the same bytes as everywhere and is compared as it is.
WINDOWS = sys.argv[1].endswith(".exe")

RED_TO_BLUE_ABC = b"|cFFFF0000a|r|cFFAA0055b|r|cFF5500AAc|r"
RED_TO_BLUE_HELLO = b"|cFFFF0000H|r|cFFCC0033e|r|cFF990066l|r|cFF660099l|r|cFF3300CCo|r"

# Removed when the script ends, however it ends.
workspace = tempfile.TemporaryDirectory(prefix="tintwright-cli-")
workdir = workspace.name
text_file = os.path.join(workdir, "names.txt")
with open(text_file, "wb") as f:
    f.write(b"abc\n")
missing_file = os.path.join(workdir, "absent.txt")


# Gradient designs as the window's designer saves them, written out here by hand.
def design_file(name, body):
    path = os.path.join(workdir, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"format": "tintwright-design", ' + body + "}")
    return path


BLACK_TO_RED = '"stops": [{"position": 0, "colour": "#000000"}, {"position": 1, "colour": "#FE0000"}]'
red_to_blue_design = design_file("red-blue.json", '"version": 1, "stops": [{"position": 0, '
                                 '"colour": "#FF0000"}, {"position": 1, "colour": "#0000FF"}]')
stepped_design = design_file("stepped.json", '"version": 1, ' + BLACK_TO_RED +
                             ', "steps": 2, "alpha": 128, "to-end": false')
per_line_design = design_file("per-line.json", '"version": 1, ' + BLACK_TO_RED +
                              ', "per-line": true, "skip-space": true')
positioned_design = design_file("positioned.json", '"version": 1, "stops": [{"position": 0, '
                                '"colour": "#000000"}, {"position": 0.5, "colour": "#FE0000"}], '
                                '"space": "rgb", "compact": true')
newer_design = design_file("newer.json", '"version": 2, ' + BLACK_TO_RED)
damaged_design = design_file("damaged.json", '"version": 1, "stops": [{"position": 0')


class Row:
    def __init__(self, name, args, stdin=b"", stdout=b"", stderr=b"", status=0, env=None,
                 stdout_contains=None):
        self.name, self.args, self.stdin = name, args, stdin
        self.stdout, self.stderr, self.status = stdout, stderr, status
        self.env, self.stdout_contains = env or {}, stdout_contains


ROWS = [
    # Building from arguments.
    Row("two colours step per character", ["-c", "red", "-c", "blue", "Hello"],
        stdout=RED_TO_BLUE_HELLO + b"\n"),
    Row("one colour is one code around the text", ["-c", "gold", "Hi"],
        stdout=b"|cFFFFD700Hi|r\n"),
    Row("words are joined by spaces", ["-c", "red", "a", "b"], stdout=b"|cFFFF0000a b|r\n"),
    Row("hash form takes --alpha", ["--alpha", "128", "-c", "#00ff00", "x"],
        stdout=b"|c8000FF00x|r\n"),
    Row("bare six digits take --alpha", ["--alpha", "0", "-c", "102030", "x"],
        stdout=b"|c00102030x|r\n"),
    Row("eight digits carry their own alpha", ["--alpha", "0", "-c", "80102030", "x"],
        stdout=b"|c80102030x|r\n"),
    Row("colour names ignore case", ["-c", "Teal", "x"], stdout=b"|cFF008080x|r\n"),
    Row("player colours by name", ["-c", "player:teal", "-c", "game:gold", "ab"],
        stdout=b"|cFF1CE6B9a|r|cFF8DD95Db|r\n"),
    Row("a character outside the BMP is one character", ["-c", "red", "-c", "blue",
        "a\U0001F600c"],
        stdout="|cFFFF0000a|r|cFFAA0055\U0001F600|r|cFF5500AAc|r\n".encode()),
    Row("skip-space leaves whitespace bare", ["--skip-space", "-c", "red", "-c", "blue", "a b"],
        stdout=b"|cFFFF0000a|r |cFF5500AAb|r\n"),
    Row("compact writes a code where the colour changes", ["--compact", "-c", "red", "-c",
        "blue", "abc"], stdout=b"|cFFFF0000a|cFFAA0055b|cFF5500AAc|r\n"),
    Row("compact keeps apart the CR and the LF that classic codes apart", ["--compact", "-c",
        "red", "-c", "blue"], stdin=b"a\r\nb", stdout=b"|cFFFF0000a\r|cFF4000BF\nb|r\n"),
    Row("three stops", ["-c", "red", "-c", "lime", "-c", "blue", "abcdef"],
        stdout=b"|cFFFF0000a|r|cFFAA5500b|r|cFF55AA00c|r|cFF00FF00d|r|cFF00AA55e|r"
               b"|cFF0055AAf|r\n"),
    Row("to-end puts the last character on the last colour", ["--to-end", "-c", "red", "-c",
        "blue", "abcd"],
        stdout=b"|cFFFF0000a|r|cFFAA0055b|r|cFF5500AAc|r|cFF0000FFd|r\n"),
    Row("positions after @", ["-c", "red@0", "-c", "red@0.5", "-c", "blue@1", "abcdef"],
        stdout=b"|cFFFF0000a|r|cFFFF0000b|r|cFFFF0000c|r|cFFFF0000d|r|cFFAA0055e|r"
               b"|cFF5500AAf|r\n"),
    Row("oklab keeps an even lightness", ["--space", "oklab", "-c", "white", "-c", "black",
        "ab"], stdout=b"|cFFFFFFFFa|r|cFF636363b|r\n"),
    Row("hsv takes the shorter way round", ["--space", "hsv", "-c", "red", "-c", "blue", "ab"],
        stdout=b"|cFFFF0000a|r|cFFFF00FFb|r\n"),
    Row("oklch takes the shorter way round", ["--space", "oklch", "-c", "red", "-c", "blue",
        "abcd"], stdout=b"|cFFFF0000a|r|cFFE8007Bb|r|cFFBA00C2c|r|cFF7A00F4d|r\n"),
    Row("lch the longer way round", ["--space", "lch", "--hue", "longer", "-c", "red", "-c",
        "blue", "abcd"], stdout=b"|cFFFF0000a|r|cFF557F00b|r|cFF008240c|r|cFF0072FFd|r\n"),
    Row("lab keeps an even lightness", ["--space", "lab", "-c", "black", "-c", "white", "abcd"],
        stdout=b"|cFF000000a|r|cFF3B3B3Bb|r|cFF777777c|r|cFFB9B9B9d|r\n"),
    Row("hsl the longer way round", ["--space", "hsl", "--hue", "longer", "-c", "red", "-c",
        "blue", "abcd"], stdout=b"|cFFFF0000a|r|cFFFFFF00b|r|cFF00FF00c|r|cFF00FFFFd|r\n"),
    Row("hue shorter is the default", ["--space", "hsv", "--hue", "shorter", "-c", "red", "-c",
        "blue", "ab"], stdout=b"|cFFFF0000a|r|cFFFF00FFb|r\n"),
    Row("steps in bands as equal as the text allows", ["--steps", "3", "-c", "black", "-c",
        "red", "abcdefg"],
        stdout=b"|cFF000000a|r|cFF000000b|r|cFF000000c|r|cFF7F0000d|r|cFF7F0000e|r"
               b"|cFFFF0000f|r|cFFFF0000g|r\n"),
    Row("compact steps write a code per band", ["--steps", "2", "--compact", "-c", "red", "-c",
        "blue", "abcdef"], stdout=b"|cFFFF0000abc|cFF0000FFdef|r\n"),
    Row("step width holds each colour", ["--step-width", "2", "-c", "black", "-c", "red",
        "abcde"],
        stdout=b"|cFF000000a|r|cFF000000b|r|cFF7F0000c|r|cFF7F0000d|r|cFFFF0000e|r\n"),
    Row("per-line steps cut each line", ["--per-line", "--steps", "2", "-c", "black", "-c",
        "red"], stdin=b"abcd\nab\n",
        stdout=b"|cFF000000a|r|cFF000000b|r|cFFFF0000c|r|cFFFF0000d|r\n"
               b"|cFF000000a|r|cFFFF0000b|r\n"),
    # Longer than a build written whole: the pieces keep the bands of the whole text.
    Row("steps over a long text", ["--steps", "2", "--compact", "-c", "black", "-c", "red"],
        stdin=b"a" * 300000,
        stdout=b"|cFF000000" + b"a" * 150000 + b"|cFFFF0000" + b"a" * 150000 + b"|r\n"),
    Row("rainbow preset", ["--preset", "rainbow", "--to-end", "abcdefg"],
        stdout=b"|cFFFF0000a|r|cFFFFFF00b|r|cFF00FF00c|r|cFF00FFFFd|r|cFF0000FFe|r"
               b"|cFFFF00FFf|r|cFFFF0000g|r\n"),
    Row("preset takes --alpha", ["--preset", "fire", "--alpha", "16", "x"],
        stdout=b"|c10800000x|r\n"),
    Row("html font tags", ["--html", "-c", "red", "x"],
        stdout=b"<font color='#FF0000'>x</font>\n"),

    # Where the text comes from.
    Row("standard input loses one final LF", ["-c", "red", "-c", "blue"], stdin=b"abc\n",
        stdout=RED_TO_BLUE_ABC + b"\n"),
    Row("standard input loses one final CR LF", ["-c", "red", "-c", "blue"], stdin=b"abc\r\n",
        stdout=RED_TO_BLUE_ABC + b"\n"),
    Row("dash reads standard input", ["-c", "red", "-c", "blue", "-"], stdin=b"abc",
        stdout=RED_TO_BLUE_ABC + b"\n"),
    Row("--file reads the file", ["-c", "red", "-c", "blue", "--file", text_file],
        stdout=RED_TO_BLUE_ABC + b"\n"),

    # --per-line: each line its own gradient, breaks kept as written.
    Row("per-line on LF input", ["--per-line", "-c", "red", "-c", "blue"],
        stdin=b"abc\nabc\n", stdout=RED_TO_BLUE_ABC + b"\n" + RED_TO_BLUE_ABC + b"\n"),
    Row("per-line on CR LF input", ["--per-line", "-c", "red", "-c", "blue"],
        stdin=b"abc\r\nabc\r\n", stdout=RED_TO_BLUE_ABC + b"\r\n" + RED_TO_BLUE_ABC + b"\r\n"),
    Row("per-line keeps a missing last break missing", ["--per-line", "-c", "red", "-c",
        "blue"], stdin=b"abc\r\nabc", stdout=RED_TO_BLUE_ABC + b"\r\n" + RED_TO_BLUE_ABC),
    Row("per-line leaves empty lines empty", ["--per-line", "-c", "red"], stdin=b"a\n\nb\n",
        stdout=b"|cFFFF0000a|r\n\n|cFFFF0000b|r\n"),
    Row("per-line over the arguments", ["--per-line", "-c", "red"], stdin=b"",
        stdout=b"|cFFFF0000a|r\n|cFFFF0000b|r"),
    Row("a whole result that ends in CR ends with CR LF, so the CR reads back",
        ["--compact", "-c", "red", "-c", "blue"], stdin=b"ab\r",
        stdout=b"|cFFFF0000a|cFFAA0055b|r\r\r\n"),
    Row("stripped text that ends in CR ends with CR LF", ["--strip"], stdin=b"ab\r",
        stdout=b"ab\r\r\n"),
    Row("a final CR LF after a CR is the break, the CR is text", ["--strip"],
        stdin=b"ab\r\r\n", stdout=b"ab\r\r\n"),
    Row("a per-line result keeps its own final CR", ["--per-line", "--strip"], stdin=b"ab\r",
        stdout=b"ab\r"),

    # Reading markup back.
    Row("strip takes codes and resets out", ["--strip"], stdin=b"|cffff0000Hel|rlo\n",
        stdout=b"Hello\n"),
    Row("strip reads html with --html", ["--strip", "--html"],
        stdin=b"<font color='#FF0000'>H</font><FONT COLOR=\"#00FF00\">i</FONT>\n",
        stdout=b"Hi\n"),
    Row("strip writes |n as CR LF", ["--strip", "a|nb"], stdout=b"a\r\nb\n"),
    Row("strip keeps a drawn bar from starting markup", ["--strip", "|c|cFFFF0000x"],
        stdout=b"||rcx\n"),
    Row("strip keeps a drawn bar at the end drawn", ["--strip", "a||"], stdout=b"a||\n"),
    Row("decode lists runs as a table", ["--decode", "|cFFFF0000ab|r|cFFFF0000c|rd"],
        stdout=b'"abc"\tFFFF0000\n"d"\tdefault\n'),
    Row("decode shows breaks as rows", ["--decode", "|c80102030a|nb"],
        stdout=b'"a"\t80102030\n"|n"\tbreak\n"b"\t80102030\n'),
    Row("decode json", ["--decode", "--json", '|cFFFF0000a"|rb'],
        stdout=b'[{"text":"a\\"","colour":"FFFF0000"},{"text":"b","colour":null}]\n'),
    Row("decode per line: one JSON array a line, colours do not carry over",
        ["--decode", "--json", "--per-line"], stdin=b"|cFFFF0000a\nb\n",
        stdout=b'[{"text":"a","colour":"FFFF0000"},{"break":"\\n"}]\n'
               b'[{"text":"b","colour":null},{"break":"\\n"}]\n'),
    Row("decode reads html with --html", ["--decode", "--html",
        "<font color='#00FF00'>g</font>x"], stdout=b'"g"\tFF00FF00\n"x"\tdefault\n'),
    Row("preview writes 24-bit colours", ["--preview", "-c", "red", "-c", "blue", "abc"],
        stdout=b"\x1b[38;2;255;0;0ma\x1b[38;2;170;0;85mb\x1b[38;2;85;0;170mc\x1b[0m\n"),
    Row("preview respects NO_COLOR", ["--preview", "-c", "red", "-c", "blue", "abc"],
        env={"NO_COLOR": "1"}, stdout=b"abc\n"),
    Row("an empty NO_COLOR does not count", ["--preview", "-c", "red", "x"],
        env={"NO_COLOR": ""}, stdout=b"\x1b[38;2;255;0;0mx\x1b[0m\n"),

    # A build as a string expression of a map's script.
    Row("a JASS literal escapes quotes and backslashes", ["--literal", "jass", "-c", "red",
        'a"b\\c'], stdout=b'"|cFFFF0000a\\"b\\\\c|r"\n'),
    Row("a Lua literal writes other controls in decimal", ["--literal", "lua", "--compact", "-c",
        "red"], stdin=b"a\x01" b"7\r\nb", stdout=b'"|cFFFF0000a\\0017\\r\\nb|r"\n'),
    Row("per-line literals: one a line, an empty line the empty string",
        ["--per-line", "--literal", "jass", "-c", "red"], stdin=b"a\n\nb",
        stdout=b'"|cFFFF0000a|r"\n""\n"|cFFFF0000b|r"'),
    Row("the budget counts the markup, not the literal", ["--literal", "jass",
        "--max-bytes", "15", "--fit", "-c", "red", "-c", "blue", "abc"],
        stdout=b'"|cFFFF0000abc|r"\n', stderr="fitted as one colour: 39 \u2192 15 of 15 bytes\n"
        .encode()),
    Row("JASS cannot hold a NUL; the lines before it are written",
        ["--per-line", "--literal", "jass", "-c", "red"], stdin=b"ok\nab\x00c\n",
        stdout=b'"|cFFFF0000ok|r"\n',
        stderr=b"line 2: the input has a NUL byte at offset 5, which a JASS string cannot hold",
        status=2),
    Row("Lua holds a NUL", ["--literal", "lua", "-c", "red"], stdin=b"a\x00",
        stdout=b'"|cFFFF0000a\\000|r"\n'),
    Row("literal with preview", ["--literal", "lua", "--preview", "-c", "red", "x"],
        stderr=b"--preview excludes --literal", status=2),
    Row("literal with strip", ["--strip", "--literal", "jass", "x"],
        stderr=b"--strip excludes --literal", status=2),
    Row("literal with decode", ["--decode", "--literal", "jass", "x"],
        stderr=b"--decode excludes --literal", status=2),
    Row("unknown script language", ["--literal", "python", "-c", "red", "x"],
        stderr=b'unknown script language "python": use jass or lua', status=2),

    # The byte budget.
    Row("budget at the limit", ["--max-bytes", "17", "-c", "red", "hello"],
        stdout=b"|cFFFF0000hello|r\n"),
    Row("budget one byte over", ["--max-bytes", "16", "-c", "red", "hello"],
        stderr=b"17 bytes, over the limit of 16", status=4),
    Row("fit within the budget says nothing", ["--max-bytes", "39", "--fit", "-c", "red", "-c",
        "blue", "abc"], stdout=RED_TO_BLUE_ABC + b"\n"),
    Row("fit takes the compact form", ["--max-bytes", "35", "--fit", "-c", "red", "-c", "blue",
        "abc"], stdout=b"|cFFFF0000a|cFFAA0055b|cFF5500AAc|r\n",
        stderr="fitted as compact: 39 \u2192 35 of 35 bytes\n".encode()),
    # a and b differ by 85 in red and blue: the least tolerance that merges them.
    Row("fit merges near colours", ["--max-bytes", "30", "--fit", "-c", "red", "-c", "blue",
        "abc"], stdout=b"|cFFFF0000ab|cFF5500AAc|r\n",
        stderr="fitted as compact, near colours merged (tolerance 85): 39 \u2192 25 of 30 bytes\n"
        .encode()),
    Row("fit down to one code", ["--max-bytes", "15", "--fit", "-c", "red", "-c", "blue",
        "abc"], stdout=b"|cFFFF0000abc|r\n",
        stderr="fitted as one colour: 39 \u2192 15 of 15 bytes\n".encode()),
    Row("per-line fit names the line", ["--per-line", "--max-bytes", "20", "--fit", "-c", "red",
        "-c", "blue"], stdin=b"a\nabc\n", stdout=b"|cFFFF0000a|r\n|cFFFF0000abc|r\n",
        stderr="line 2: fitted as one colour: 39 \u2192 15 of 20 bytes\n".encode()),
    Row("fit cannot go below one code", ["--max-bytes", "14", "--fit", "-c", "red", "-c",
        "blue", "abc"], stderr=b"even one colour code", status=4),
    Row("per-line budget names the line", ["--per-line", "--max-bytes", "13", "-c", "red"],
        stdin=b"a\nabc\n", stdout=b"|cFFFF0000a|r\n", stderr=b"line 2: ", status=4),
    Row("fit needs max-bytes", ["--fit", "-c", "red", "x"], stderr=b"--max-bytes", status=2),

    # Chat lines: each line at most the bytes asked for, opening with the colour in force.
    Row("split cuts after a space", ["--split", "17", "-c", "red", "Defend the gates"],
        stdout=b"|cFFFF0000Defend \n|cFFFF0000the \n|cFFFF0000gates\n"),
    Row("split cuts between the codes of a gradient", ["--split", "60", "-c", "#000000", "-c",
        "#ff0000", "abcdefgh"],
        stdout=b"|cFF000000a|r|cFF200000b|r|cFF400000c|r|cFF600000d\n"
               b"|cFF7F0000e|r|cFF9F0000f|r|cFFBF0000g|r|cFFDF0000h\n"),
    Row("split with fit fits each line", ["--split", "60", "--fit", "-c", "#000000", "-c",
        "#ff0000", "abcdefgh"], stdout=b"|cFF000000ab|cFF400000cd|cFF7F0000ef|cFFBF0000gh\n",
        stderr="chat line 1 of 1 fitted as compact, near colours merged (tolerance 32): 102 "
        "\u2192 48 of 60 bytes\n".encode()),
    Row("split each line of a list", ["--per-line", "--split", "11", "-c", "red"],
        stdin=b"ab\ncd\n", stdout=b"|cFFFF0000a\n|cFFFF0000b\n|cFFFF0000c\n|cFFFF0000d\n"),
    Row("split too short for a character and its code", ["--split", "10", "-c", "red", "ab"],
        stderr=b"cannot be cut into lines of 10 bytes", status=4),
    Row("split takes no max-bytes", ["--split", "20", "--max-bytes", "30", "-c", "red", "x"],
        stderr=b"--max-bytes excludes --split", status=2),
    Row("split writes no font tags", ["--split", "20", "--html", "-c", "red", "x"],
        stderr=b"--html", status=2),
    Row("split is a build's", ["--split", "20", "--strip", "x"], stderr=b"--split", status=2),

    # Numbers are plain decimal: no octal after a leading zero, no hex, nothing above the largest.
    Row("alpha with a leading zero is decimal", ["--alpha", "010", "-c", "red", "x"],
        stdout=b"|c0AFF0000x|r\n"),
    Row("alpha with leading zeros up to 255", ["--alpha", "00255", "-c", "red", "x"],
        stdout=b"|cFFFF0000x|r\n"),
    Row("alpha 080 is eighty", ["--alpha", "080", "-c", "red", "x"], stdout=b"|c50FF0000x|r\n"),
    Row("alpha in hex is refused", ["--alpha", "0x7F", "-c", "red", "x"],
        stderr=b'--alpha: "0x7F" is not a whole number from 0 to 255', status=2),
    Row("negative alpha is refused", ["--alpha", "-1", "-c", "red", "x"],
        stderr=b'"-1" is not a whole number from 0 to 255', status=2),
    Row("max-bytes with a leading zero is decimal", ["--max-bytes", "010", "-c", "red", "x"],
        stderr=b"13 bytes, over the limit of 10", status=4),
    Row("max-bytes beyond 64 bits is refused, not taken as no limit",
        ["--max-bytes", "99999999999999999999", "-c", "red", "x"],
        stderr=b'"99999999999999999999" is more than 18446744073709551615', status=2),
    Row("negative max-bytes reads as a sentence",
        ["--max-bytes", "-1", "-c", "red", "x"],
        stderr=b'--max-bytes: "-1" is not a whole number from 0 to 18446744073709551615 in '
               b'decimal digits\nRun with --help', status=2),
    Row("max-bytes in hex is refused", ["--max-bytes", "0x10", "-c", "red", "x"],
        stderr=b'"0x10" is not a whole number', status=2),

    # Help and version.
    Row("version from the project", ["--version"],
        stdout=b"tintwright-cli " + VERSION.encode() + b"\n"),
    Row("help", ["--help"], stdout_contains=b"Usage: tintwright-cli [OPTIONS]"),

    # Colour names are read without regard to case and with their spaces left out.
    Row("a player colour as the window names it", ["-c", "PLAYER:Light Blue", "x"],
        stdout=b"|cFF7EBFF1x|r\n"),
    Row("a CSS name with a space and capitals", ["-c", "Dark Red", "x"],
        stdout=b"|cFF8B0000x|r\n"),
    # A stop's position is decimal digits with an optional fraction, from 0 to 1.
    Row("a position with trailing zeros", ["-c", "red@0", "-c", "blue@1.000", "ab"],
        stdout=b"|cFFFF0000a|r|cFF7F007Fb|r\n"),
    Row("a position with leading zeros", ["-c", "red@0", "-c", "blue@00.5", "ab"],
        stdout=b"|cFFFF0000a|r|cFF0000FFb|r\n"),
    # A flag takes no value; after "--" an argument is text.
    Row("a flag given a value after =", ["--compact=1", "-c", "red", "x"],
        stderr=b'--compact takes no value: "--compact=1" gives it one', status=2),
    Row("a flag given yes", ["--per-line=yes", "-c", "red", "x"],
        stderr=b'--per-line takes no value: "--per-line=yes"', status=2),
    Row("a flag given false", ["--skip-space=false", "-c", "red", "x"],
        stderr=b'--skip-space takes no value', status=2),
    Row("a flag given nothing after =", ["--strip=", "x"], stderr=b'--strip takes no value',
        status=2),
    Row("help given a value", ["--help=1"], stderr=b'--help takes no value', status=2),
    Row("the short help given a value", ["-h=1"], stderr=b'-h takes no value', status=2),
    Row("a flag with a value after -- is text", ["-c", "red", "--", "--compact=1"],
        stdout=b"|cFFFF0000--compact=1|r\n"),
    # Errors: message on standard error, nothing on standard output, a distinct status.
    Row("unknown option", ["--bogus", "x"], stderr=b"--bogus", status=2),
    Row("unknown colour name", ["-c", "nope", "x"], stderr=b'unknown colour "nope"', status=2),
    Row("five hex digits are no colour", ["-c", "#12345", "x"], stderr=b'"#12345"', status=2),
    Row("alpha out of range", ["--alpha", "256", "-c", "red", "x"], stderr=b"--alpha",
        status=2),
    Row("unknown space", ["--space", "cmyk", "-c", "red", "x"], stderr=b'"cmyk"', status=2),
    Row("unknown hue direction", ["--space", "hsl", "--hue", "sideways", "-c", "red", "x"],
        stderr=b"--hue", status=2),
    Row("longer hue without a hue", ["--space", "lab", "--hue", "longer", "-c", "red", "x"],
        stderr=b"--hue longer needs a colour space with a hue", status=2),
    Row("one step is no steps", ["--steps", "1", "-c", "red", "x"],
        stderr=b'--steps: "1" is less than 2', status=2),
    Row("steps in hex are refused", ["--steps", "0x3", "-c", "red", "x"],
        stderr=b'--steps: "0x3" is not a whole number of 2 or more', status=2),
    Row("too many steps", ["--steps", "99999999999999999999", "-c", "red", "x"],
        stderr=b"is more than 9223372036854775807", status=2),
    Row("step width of nothing", ["--step-width", "0", "-c", "red", "x"],
        stderr=b'--step-width: "0" is less than 1', status=2),
    Row("steps and step width together", ["--steps", "2", "--step-width", "2", "-c", "red",
        "x"], stderr=b"excludes", status=2),
    Row("steps and to-end together", ["--steps", "2", "--to-end", "-c", "red", "x"],
        stderr=b"excludes --to-end", status=2),
    Row("decode with steps", ["--decode", "--steps", "2", "x"],
        stderr=b"--steps excludes --decode", status=2),
    Row("json without decode", ["--json", "x"], stderr=b"--decode", status=2),
    Row("strip and decode together", ["--strip", "--decode", "x"], stderr=b"--decode",
        status=2),
    # What only a build reads is refused with --strip and --decode.
    Row("strip with compact", ["--strip", "--compact", "x"], stderr=b"--compact excludes --strip",
        status=2),
    Row("strip with a colour", ["--strip", "-c", "red", "x"], stderr=b"--color excludes --strip",
        status=2),
    Row("strip with max-bytes", ["--strip", "--max-bytes", "1", "x"],
        stderr=b"--max-bytes excludes --strip", status=2),
    Row("strip with alpha", ["--strip", "--alpha", "9", "x"], stderr=b"--alpha excludes --strip",
        status=2),
    Row("decode with to-end", ["--decode", "--to-end", "x"], stderr=b"--to-end excludes --decode",
        status=2),
    Row("decode with a preset", ["--decode", "--preset", "fire", "x"],
        stderr=b"--preset excludes --decode", status=2),
    Row("decode with skip-space", ["--decode", "--skip-space", "x"],
        stderr=b"--skip-space excludes --decode", status=2),
    Row("decode with a space", ["--decode", "--space", "hsv", "x"],
        stderr=b"--space excludes --decode", status=2),
    Row("strip with fit", ["--strip", "--fit", "--max-bytes", "9", "x"],
        stderr=b"excludes --strip", status=2),
    Row("arguments and --file together", ["-c", "red", "--file", text_file, "x"],
        stderr=b"either as arguments or with --file", status=2),
    Row("unknown preset", ["--preset", "sunset", "x"], stderr=b'unknown preset "sunset"',
        status=2),
    Row("preset and colours together", ["--preset", "fire", "-c", "red", "x"],
        stderr=b"--preset", status=2),
    Row("seventeen colours", [a for _ in range(17) for a in ("-c", "red")] + ["x"],
        stderr=b"1 to 16 colours", status=2),
    Row("positions out of order", ["-c", "red@0.5", "-c", "blue@0.2", "x"],
        stderr=b"before", status=2),
    Row("colours with different alphas", ["-c", "80FF0000", "-c", "blue", "x"],
        stderr=b"alpha", status=2),
    Row("position out of range", ["-c", "red@1.5", "-c", "blue", "x"], stderr=b'"red@1.5"',
        status=2),
    Row("position on only some colours", ["-c", "red@0", "-c", "blue", "x"],
        stderr=b"every colour or to none", status=2),
    Row("no colour", ["x"], stderr=b"no colour", status=2),
    Row("fit with html", ["--html", "--max-bytes", "9", "--fit", "-c", "red", "x"],
        stderr=b"--html", status=2),
    Row("cut-short sequence", ["-c", "red"], stdin=b"ab\xc3(", stderr=b"offset 2", status=3),
    Row("overlong form", ["-c", "red"], stdin=b"\xc0\xaf", stderr=b"offset 0", status=3),
    Row("encoded surrogate", ["-c", "red"], stdin=b"a\xed\xa0\x80", stderr=b"offset 1",
        status=3),
    Row("invalid byte in the strip input", ["--strip"], stdin=b"abc\xff", stderr=b"offset 3",
        status=3),
    Row("per-line offset counts earlier lines; earlier lines are written",
        ["--per-line", "-c", "red"], stdin=b"ok\r\nx\xff\n", stdout=b"|cFFFF0000ok|r\r\n",
        stderr=b"offset 5", status=3),
    Row("missing file names path and reason", ["-c", "red", "--file", missing_file],
        stderr=(missing_file + ": No such file or directory").encode(), status=1),
    Row("a folder as file", ["-c", "red", "--file", workdir],
        stderr=(workdir + ": Is a directory").encode(), status=1),
]

for position in ("@ 0.5", "@0x0.8", "@+0.5", "@.5", "@1.", "@1e0", "@0,5", "@1.0000000000000000001",
                 "@2", "@inf", "@"):
    ROWS.append(Row(f"the position {position[1:]!r} is refused", ["-c", "red" + position, "x"],
                    stderr=f'the position in "red{position}" is not a number from 0 to 1'.encode(),
                    status=2))
# Rows whose argument text has a line break of its own.
ROWS += [
    # A design saved by the window's designer.
    Row("a design file writes its gradient", ["--design", red_to_blue_design, "abc"],
        stdout=RED_TO_BLUE_ABC + b"\n"),
    Row("a design file gives steps and alpha", ["--design", stepped_design, "abc"],
        stdout=b"|c80000000a|r|c80000000b|r|c80FE0000c|r\n"),
    Row("a design file gives each line its gradient and skips spaces",
        ["--design", per_line_design, "ab\nc d"],
        stdout=b"|cFF000000a|r|cFF7F0000b|r\n|cFF000000c|r |cFFA90000d|r"),
    Row("a design file keeps positions and the compact form",
        ["--design", positioned_design, "abcd"],
        stdout=b"|cFF000000a|cFF7F0000b|cFFFE0000cd|r\n"),
    Row("a newer design file is refused by its version", ["--design", newer_design, "x"],
        stderr=b"it is of version 2, written by a newer Tintwright", status=2),
    Row("a damaged design file is refused", ["--design", damaged_design, "x"],
        stderr=b"it is not JSON text", status=2),
    Row("a missing design file names path and reason", ["--design", missing_file, "x"],
        stderr=(missing_file + ": No such file or directory").encode(), status=1),
    Row("a design file and a colour together", ["--design", red_to_blue_design, "-c", "red",
        "x"], stderr=b"--color excludes --design", status=2),
    Row("a design file writes the designer's codes, not HTML",
        ["--design", positioned_design, "--html", "x"], stderr=b"--html excludes --design",
        status=2),
    Row("a design file with --strip", ["--design", red_to_blue_design, "--strip", "x"],
        stderr=b"excludes", status=2),
]
ROWS[[r.name for r in ROWS].index("per-line over the arguments")].args.append("a\nb")


def run(args, stdin=b"", env=None):
    environment = {k: v for k, v in os.environ.items() if k != "NO_COLOR"}
    environment.update(env or {})
    return subprocess.run(PROGRAM + args, input=stdin, capture_output=True, env=environment,
                          timeout=30)


def messages(stderr, problems):
    """Standard error with its line breaks as LF: a Windows build's must all be CR LF."""
    if not WINDOWS:
        return stderr
    if b"\n" in stderr.replace(b"\r\n", b""):
        problems.append(f"stderr {stderr!r} has a line break that is not CR LF")
    return stderr.replace(b"\r\n", b"\n")


failures = []
for row in ROWS:
    result = run(row.args, row.stdin, row.env)
    problems = []
    stderr = messages(result.stderr, problems)
    if result.returncode != row.status:
        problems.append(f"status {result.returncode}, expected {row.status}")
    if row.stdout_contains is not None:
        if row.stdout_contains not in result.stdout:
            problems.append(f"stdout {result.stdout!r} lacks {row.stdout_contains!r}")
    elif result.stdout != row.stdout:
        problems.append(f"stdout {result.stdout!r}, expected {row.stdout!r}")
    if row.stderr not in stderr:
        problems.append(f"stderr {result.stderr!r} lacks {row.stderr!r}")
    if row.status != 0 and not stderr.strip():
        problems.append("no message on standard error")
    # A success says nothing on standard error, but for the note of a row that expects one.
    if row.status == 0 and stderr and not row.stderr:
        problems.append(f"unexpected stderr {result.stderr!r}")
    if problems:
        failures.append(f"{row.name}: " + "; ".join(problems))

# A message shows at most the first 60 characters of an argument it refuses, and its length: a
# command line may hold an argument of 30000 bytes (on Windows too).
LONG = "x" * 30000
for args, shown in (
        (["-c", LONG, "x"], '"' + "x" * 60 + '... (30000 bytes)": use #RRGGBB'),
        (["-c", "\u00e9" * 20000, "x"], '"' + "\u00e9" * 60 + '... (40000 bytes)"'),
        (["-c", "red@" + LONG[4:], "x"], '"red@' + "x" * 56 + '... (30000 bytes)" is not'),
        (["--alpha", LONG, "-c", "red", "x"], '"' + "x" * 60 + '... (30000 bytes)" is not'),
        (["--space", LONG, "-c", "red", "x"], '"' + "x" * 60 + '... (30000 bytes)": use rgb'),
        (["--preset", LONG, "x"], '"' + "x" * 60 + '... (30000 bytes)": use one of'),
        (["--" + LONG[2:], "x"], "not expected: --" + "x" * 58 + "... (30000 bytes)"),
        (["--compact=" + LONG[10:], "-c", "red", "x"],
         '"--compact=' + "x" * 50 + '... (30000 bytes)" gives it one')):
    result = run(args)
    if result.returncode != 2 or result.stdout or shown.encode() not in result.stderr or \
            len(result.stderr) > 300:
        failures.append(f"a long argument, {args[0][:20]}...: status {result.returncode}, stderr "
                        f"{result.stderr[:400]!r}")

# --strip of a built output gives the input back, as one text and line by line.
ROUND_TRIPS = [
    ("plain", b"Hello, world", []),
    ("outside the BMP and accents", "\u00e9t\u00e9 \U0001F600 na\u00efve".encode(), []),
    ("bars that are not markup", b"a|b|d | e", []),
    ("html off, compact form", b"Hello world", ["--compact"]),
    ("one colour", b"solid text", ["-c", "gold"]),
]
for name, text, extra in ROUND_TRIPS:
    colours = [] if "-c" in extra else ["-c", "red", "-c", "blue"]
    built = run(colours + extra + ["--", text.decode()])
    stripped = run(["--strip"], built.stdout)
    if built.returncode != 0 or stripped.stdout != text + b"\n":
        failures.append(f"round trip {name}: built {built.stdout!r} stripped to "
                        f"{stripped.stdout!r}")
for name, text in [("LF lines", b"one\ntwo\n\nthree\n"), ("CR LF lines", b"one\r\ntwo\r\n")]:
    built = run(["--per-line", "-c", "red", "-c", "blue"], text)
    stripped = run(["--strip", "--per-line"], built.stdout)
    if built.returncode != 0 or stripped.stdout != text:
        failures.append(f"per-line round trip {name}: stripped to {stripped.stdout!r}")

# A final CR of a built result reads back, and reading it again changes nothing.
built = run(["--compact", "-c", "red", "-c", "blue"], b"ab\r")
stripped = run(["--strip"], built.stdout)
again = run(["--strip"], stripped.stdout)
if stripped.stdout != b"ab\r\r\n" or again.stdout != stripped.stdout:
    failures.append(f"final CR round trip: {built.stdout!r} stripped to {stripped.stdout!r}, "
                    f"then to {again.stdout!r}")

# An output that cannot be written is an error, not a silent loss: a full disk, for the help and
# the version and the map commands' help too, and a reader that has gone away (status 1, not the
# end by SIGPIPE).
for args, stdin in ((["-c", "red", "x"], b""), (["--help"], b""), (["--version"], b""),
                    (["map", "--help"], b""),
                    (["--per-line", "-c", "red"], b"abc\n" * 200000),
                    (["-c", "red", "-c", "blue"], b"a" * 1000000)):
    with open("/dev/full", "wb") as full:
        result = subprocess.run(PROGRAM + args, input=stdin, stdout=full,
                                stderr=subprocess.PIPE)
    if result.returncode != 1 or result.stderr.count(b"cannot write the output") != 1:
        failures.append(f"a full disk, {args}: status {result.returncode}, "
                        f"stderr {result.stderr!r}")
for args, stdin in ((["-c", "red", "x"], b""), (["--per-line", "-c", "red"], b"a\n" * 100000),
                    (["--help"], b""), (["map", "--help"], b"")):
    reading, writing = os.pipe()
    os.close(reading)
    # The child gets the default action for SIGPIPE back (restore_signals), as from a shell.
    result = subprocess.run(PROGRAM + args, input=stdin, stdout=writing,
                            stderr=subprocess.PIPE, timeout=30)
    os.close(writing)
    if result.returncode != 1 or \
            result.stderr.count(b"cannot write the output: Broken pipe") != 1:
        failures.append(f"a closed pipe, {args}: status {result.returncode}, "
                        f"stderr {result.stderr!r}")

# Memory: under a limit of 256 MB of address space a 40 MB line is built in every form, whole
# and with --per-line (built whole it would take over 2 GB); an input that never ends, or a text
# beyond a quarter of the limit, is refused with status 1; running out of memory elsewhere ends
# with a message and status 1. An AddressSanitizer build cannot start under such a limit.
LIMIT = 256 * 1024 * 1024


def run_limited(args, stdin=b"", stdout=subprocess.PIPE):
    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (LIMIT, LIMIT))
    return subprocess.run(PROGRAM + args, input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          preexec_fn=limit, timeout=60)


# Under an emulator the limit would bound the emulator (Wine reserves far more address space than
# that for itself), so these rows run on a native build only.
if not EMULATED and b"AddressSanitizer" not in run_limited(["-c", "red", "x"]).stderr:
    long_line = os.path.join(workdir, "long.txt")
    with open(long_line, "wb") as f:
        f.write(b"The quick brown fox | jumps over the lazy dog. " * (40 * 1024 * 1024 // 47))
    for form in ([], ["--compact"], ["--html"]):
        for lines in ([], ["--per-line"]):
            args = ["-c", "red", "-c", "blue", "--file", long_line] + form + lines
            result = run_limited(args, stdout=subprocess.DEVNULL)
            if result.returncode != 0:
                failures.append(f"a 40 MB line within 256 MB, {args}: status "
                                f"{result.returncode}, stderr {result.stderr!r}")
    # One colour written compact is what its one code around the text draws, the markup the
    # text holds read: that too is read and written a piece at a time, also when the text is
    # gradient markup with a bar every few characters.
    bar_line = os.path.join(workdir, "bars.txt")
    with open(bar_line, "wb") as f:
        f.write(b"|cFF20A0C0ab|cFF20A0C1c d|r|cFF20A0C2efg" * (40 * 1024 * 1024 // 40))
    for text, lines in ((long_line, []), (long_line, ["--per-line"]), (bar_line, [])):
        args = ["-c", "gold", "--compact", "--file", text] + lines
        result = run_limited(args, stdout=subprocess.DEVNULL)
        if result.returncode != 0:
            failures.append(f"a 40 MB line within 256 MB, {args}: status "
                            f"{result.returncode}, stderr {result.stderr!r}")
    # A preview draws a long build a piece at a time, and decoding and stripping HTML write as
    # they read: a listing of one long run, and a text of many short lines whose pieces alone
    # would take 1.3 GB, stay within the limit.
    font_lines = os.path.join(workdir, "font_lines.txt")
    with open(font_lines, "wb") as f:
        f.write(b"<font color='#FF0000'>a</font>\n" * (40 * 1024 * 1024 // 32))
    for args in (["--preview", "-c", "red", "-c", "blue", "--file", long_line],
                 ["--preview", "-c", "red", "-c", "blue", "--compact", "--file", long_line],
                 ["--preview", "-c", "red", "-c", "blue", "--html", "--per-line", "--file",
                  long_line],
                 ["--preview", "-c", "gold", "--file", long_line],
                 ["--preview", "-c", "red", "-c", "blue", "--fit", "--max-bytes", "50000000",
                  "--file", long_line],
                 ["--decode", "--file", long_line], ["--decode", "--json", "--file", long_line],
                 ["--decode", "--html", "--file", font_lines],
                 ["--decode", "--json", "--html", "--file", font_lines],
                 ["--strip", "--html", "--file", font_lines]):
        result = run_limited(args, stdout=subprocess.DEVNULL)
        if result.returncode != 0:
            failures.append(f"a 40 MB text within 256 MB, {args}: status "
                            f"{result.returncode}, stderr {result.stderr!r}")
    # A preview reads its build as it is written wherever the pieces are cut, so a text that
    # never gives a place where the writer starts afresh (whitespace alone, markup given as the
    # text) and a text of font tags of its own are drawn within the limit too.
    blank_line = os.path.join(workdir, "blanks.txt")
    with open(blank_line, "wb") as f:
        f.write(b" \t " * (40 * 1024 * 1024 // 3))
    tag_line = os.path.join(workdir, "tags.txt")
    with open(tag_line, "wb") as f:
        f.write(b"a < b <font color='#00FF00'>c</font> " * (40 * 1024 * 1024 // 37))
    for text in (blank_line, bar_line, tag_line):
        for form in ([], ["--html"]):
            args = ["--preview", "-c", "red", "-c", "blue", "--file", text] + form
            result = run_limited(args, stdout=subprocess.DEVNULL)
            if result.returncode != 0:
                failures.append(f"a 40 MB preview within 256 MB, {args}: status "
                                f"{result.returncode}, stderr {result.stderr!r}")
    # Whitespace takes no code, so whitespace and line breaks alone are written compact as they
    # are (the final LF of the input stands for the program's own), but for the reset that keeps
    # apart a CR and a LF of two characters of a gradient; the compact writer
    # does not know that until the text ends, and holds neither the blanks as they came nor what
    # it writes for them. Stripped, a text without a LF (one line, CR breaks) goes out as read.
    blanks = b"\t \r\n  \n" * (40 * 1024 * 1024 // 7)
    blanks_compact = blanks.replace(b"\r\n", b"\r|r\n")
    cr_lines = b"a line without LF|\r" * (60 * 1024 * 1024 // 19)
    for args, stdin, expected, message in (
            (["-c", "red", "-c", "blue", "--compact"], blanks, blanks_compact, b""),
            (["-c", "red", "-c", "blue", "--fit", "--max-bytes", "60000000"], blanks,
             blanks_compact, "fitted as compact: 545259429 \u2192 53926757 of 60000000 bytes".encode()),
            (["-c", "gold", "--compact"], blanks, blanks, b""),
            (["--strip"], cr_lines, cr_lines + b"\r\n", b"")):
        result = run_limited(args, stdin)
        if result.returncode != 0 or result.stdout != expected or message not in result.stderr:
            failures.append(f"{len(stdin)} bytes of blanks or without LF within 256 MB, {args}: "
                            f"status {result.returncode}, {len(result.stdout)} bytes, stderr "
                            f"{result.stderr!r}")
    # --fit counts the forms it tries and writes the one that fits in pieces.
    for budget, message in (
            ("900000000", b""),
            ("50000000", "fitted as compact: 545259455 \u2192 41945597 of 50000000 bytes".encode())):
        args = ["-c", "red", "-c", "blue", "--fit", "--max-bytes", budget, "--file", long_line]
        result = run_limited(args, stdout=subprocess.DEVNULL)
        if result.returncode != 0 or message not in result.stderr:
            failures.append(f"a 40 MB line fitted within 256 MB, {args}: status "
                            f"{result.returncode}, stderr {result.stderr!r}")
    # Past the compact form --fit merges near colours, and then all of them, in pieces too; one
    # code around the text takes its 41943035 bytes and 12 more.
    args = ["-c", "red", "-c", "blue", "--fit", "--max-bytes", "41944000", "--file", long_line]
    result = run_limited(args)
    if result.returncode != 0 or b"near colours merged (tolerance " not in result.stderr or \
            not 41943047 < len(result.stdout) <= 41944000:
        failures.append(f"a 40 MB line fitted within 256 MB, {args}: status "
                        f"{result.returncode}, {len(result.stdout)} bytes, stderr "
                        f"{result.stderr!r}")
    args = ["-c", "red", "-c", "blue", "--fit", "--max-bytes", "41943046", "--file", long_line]
    result = run_limited(args)
    if result.returncode != 4 or result.stdout or b"even one colour code around the whole text " \
            b"takes 41943047 bytes, over the limit of 41943046" not in result.stderr:
        failures.append(f"a 40 MB line that no form fits, within 256 MB, {args}: status "
                        f"{result.returncode}, stderr {result.stderr!r}")
    for args, stdin, status, message in (
            (["-c", "red", "--file", "/dev/zero"], b"", 1,
             b"the text is longer than 67108864 bytes"),
            (["--per-line", "-c", "red", "--file", "/dev/zero"], b"", 1,
             b"line 1 is longer than 67108864 bytes"),
            (["--per-line", "--strip"], b"ok\n" + b"a" * (70 * 1024 * 1024), 1,
             b"line 2 is longer than"),
            # A long text over the budget on its own is refused before any form is tried.
            (["--fit", "--max-bytes", "255", "-c", "red", "-c", "blue", "--file", long_line], b"",
             4, b"the text alone takes 41943035 bytes, over the limit of 255, so no form fits")):
        result = run_limited(args, stdin)
        expected_out = b"ok\n" if args == ["--per-line", "--strip"] else b""
        if result.returncode != status or message not in result.stderr or \
                result.stdout != expected_out:
            failures.append(f"out of memory, {args}: status {result.returncode}, stdout "
                            f"{result.stdout[:40]!r}, stderr {result.stderr!r}")

for failure in failures:
    print("FAIL", failure)
workspace.cleanup()
sys.exit(1 if failures else 0)
