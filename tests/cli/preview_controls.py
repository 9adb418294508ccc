#!/usr/bin/env python3
"""Hands tintwright-cli texts that would drive a terminal (escape sequences, controls, the
characters that turn the reading order) and checks, as bytes, that every preview form shows
them in their visible form and writes no escape but its own colours, that --decode's table
escapes them, and that the data outputs (builds, --strip, --decode --json) keep them as they
are.

Usage: preview_controls.py PROGRAM [EMULATOR...]
"""
import json
import os
import re
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[2:] + [sys.argv[1]]

# Each hostile text, with the visible form the preview draws of it, worked by hand.
HOSTILE = [
    ("OSC 52 sets the clipboard", "\x1b]52;c;ZWNobyBwd25lZA==\x07",
     "<U+001B>]52;c;ZWNobyBwd25lZA==<U+0007>"),
    ("OSC 0 sets the title", "\x1b]0;pwned\x07", "<U+001B>]0;pwned<U+0007>"),
    ("OSC 2 ended by ST", "\x1b]2;pwned\x1b\\", "<U+001B>]2;pwned<U+001B>\\"),
    ("OSC 8 hyperlink", "\x1b]8;;http://example.invalid/\x1b\\link\x1b]8;;\x1b\\",
     "<U+001B>]8;;http://example.invalid/<U+001B>\\link<U+001B>]8;;<U+001B>\\"),
    ("CSI clears the screen", "\x1b[2J", "<U+001B>[2J"),
    ("CSI moves the cursor up and home", "\x1b[3A\x1b[H", "<U+001B>[3A<U+001B>[H"),
    ("DCS", "\x1bP+q544e\x1b\\", "<U+001B>P+q544e<U+001B>\\"),
    ("BEL", "\x07", "<U+0007>"),
    ("BS over the text before", "xy\x08\x08", "xy<U+0008><U+0008>"),
    ("VT and FF", "\x0b\x0c", "<U+000B><U+000C>"),
    ("NUL", "\x00", "<U+0000>"),
    ("DEL", "\x7f", "<U+007F>"),
    ("C1 CSI", "\u009b2J", "<U+009B>2J"),
    ("C1 OSC and ST", "\u009d0;pwned\u009c", "<U+009D>0;pwned<U+009C>"),
    ("right-to-left override", "\u202edcba", "<U+202E>dcba"),
    ("an isolate pair", "\u2067abc\u2069", "<U+2067>abc<U+2069>"),
    ("marks and embeddings", "\u200e\u200f\u061c\u202a\u202b\u202c\u202d\u2066\u2068",
     "<U+200E><U+200F><U+061C><U+202A><U+202B><U+202C><U+202D><U+2066><U+2068>"),
    ("TAB stays a tab", "a\tb", "a\tb"),
]

# Every form of the preview; a text over 256 KiB goes through the long build's pieces.
FORMS = [
    ["-c", "red", "-c", "blue"],
    ["-c", "gold"],
    ["--compact", "-c", "red", "-c", "blue"],
    ["--compact", "-c", "gold"],
    ["--skip-space", "-c", "red", "-c", "blue"],
    ["--html", "-c", "red", "-c", "blue"],
    ["--html", "-c", "gold"],
    ["--fit", "--max-bytes", "5000000", "-c", "red", "-c", "blue"],
]
LONG = "x" * (300 * 1024)

OWN_COLOUR = re.compile(rb"\x1b\[(?:38;2;\d{1,3};\d{1,3};\d{1,3}|39|0|2|22)m")
DIMMED = re.compile(rb"\x1b\[2m(<U\+[0-9A-F]{4}>)\x1b\[22m")
# What a terminal takes as a command: C0 but TAB and LF, DEL, C1 and the bidirectional controls.
COMMAND = re.compile("[\x00-\x08\x0b-\x1f\x7f-\x9f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]")

# Removed when the script ends, however it ends.
workspace = tempfile.TemporaryDirectory(prefix="tintwright-cli-")


def run(args, stdin, colour=True):
    environment = {k: v for k, v in os.environ.items() if k != "NO_COLOR"}
    if not colour:
        environment["NO_COLOR"] = "1"
    return subprocess.run(PROGRAM + args, input=stdin, capture_output=True, env=environment,
                          timeout=60)


def table_escaped(text):
    """The text column of --decode's table: a plain model of its escapes."""
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\t")
        elif COMMAND.match(ch):
            out.append("\\u%04X" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def json_escaped(text):
    """The text of --decode --json as it always was: only C0, quotes and backslashes escaped."""
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\t")
        elif ord(ch) < 0x20:
            out.append("\\u%04X" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def first_difference(got, expected):
    at = next((k for k, (a, b) in enumerate(zip(got, expected)) if a != b),
              min(len(got), len(expected)))
    return f"at byte {at}: {got[max(0, at - 40):at + 60]!r}, expected " \
           f"{expected[max(0, at - 40):at + 60]!r}"


# All the hostile texts in one, each between an "a" and a "b", so that every form is run a few
# times only (each run is slow under an emulator).
HOSTILE_TEXT = "".join("a" + hostile + "b" for _, hostile, _ in HOSTILE)
VISIBLE_TEXT = "".join("a" + visible + "b" for _, _, visible in HOSTILE)
VISIBLE_FORMS = VISIBLE_TEXT.count("<U+")

for form in FORMS:
    for long in (False, True):
        text = (HOSTILE_TEXT + (LONG if long else "")).encode()
        shown = (VISIBLE_TEXT + (LONG if long else "") + "\n").encode()
        where = f"{' '.join(form)}{', long' if long else ''}"
        for colour in (True, False):
            result = run(["--preview"] + form, text, colour)
            out = result.stdout
            if result.returncode != 0:
                failures.append(f"{where}: status {result.returncode}, {result.stderr!r}")
                continue
            if not colour:
                check(out == shown, f"{where}, NO_COLOR: " + first_difference(out, shown))
                continue
            # Only the program's own colours are escapes; without them the text is what the
            # preview shows, and every visible form is dimmed.
            bare = OWN_COLOUR.sub(b"", out)
            check(bare == shown, f"{where}: " + first_difference(bare, shown))
            check(b"\x1b" not in bare, f"{where}: an escape of the text's own")
            check(not COMMAND.search(bare.decode()), f"{where}: a control goes out")
            check(len(DIMMED.findall(out)) == VISIBLE_FORMS,
                  f"{where}: {len(DIMMED.findall(out))} of {VISIBLE_FORMS} visible forms dimmed")

# The same with --per-line, each line its own result.
lines = "".join("a" + hostile + "b\n" + hostile + "\n" for _, hostile, _ in HOSTILE).encode()
shown = "".join("a" + visible + "b\n" + visible + "\n" for _, _, visible in HOSTILE).encode()
for colour in (True, False):
    result = run(["--preview", "--per-line", "-c", "red", "-c", "blue"], lines, colour)
    out = OWN_COLOUR.sub(b"", result.stdout) if colour else result.stdout
    check(out == shown, f"--per-line, colour {colour}: " + first_difference(out, shown))

for name, hostile, _ in HOSTILE:
    text = "a" + hostile + "b"
    # --decode's table escapes what a terminal obeys; its JSON stays exact JSON, as it was.
    result = run(["--decode"], text.encode())
    check(result.stdout == ('"' + table_escaped(text) + '"\tdefault\n').encode(),
          f"{name}, --decode: {result.stdout!r}")
    result = run(["--decode", "--json"], text.encode())
    check(result.stdout == ('[{"text":"' + json_escaped(text) + '","colour":null}]\n').encode()
          and json.loads(result.stdout) == [{"text": text, "colour": None}],
          f"{name}, --decode --json: {result.stdout!r}")

# The data outputs keep every byte.
text = HOSTILE_TEXT
result = run(["-c", "red"], text.encode())
check(result.stdout == ("|cFFFF0000" + text + "|r\n").encode(),
      "a build: " + first_difference(result.stdout, ("|cFFFF0000" + text + "|r\n").encode()))
result = run(["--html", "-c", "red"], text.encode())
expected = ("<font color='#FF0000'>" + text + "</font>\n").encode()
check(result.stdout == expected, "an HTML build: " + first_difference(result.stdout, expected))
result = run(["--strip"], ("|cFFFF0000" + text + "|r").encode())
check(result.stdout == (text + "\n").encode(),
      "--strip: " + first_difference(result.stdout, (text + "\n").encode()))

# Two colours over a text with an escape, worked by hand: the dimmed form keeps the colour in
# force, and the colour goes on after it.
result = run(["--preview", "-c", "red", "-c", "blue"], b"a\x1b]0;x\x07")
check(result.stdout == b"\x1b[38;2;255;0;0ma\x1b[38;2;219;0;36m\x1b[2m<U+001B>\x1b[22m"
                       b"\x1b[38;2;182;0;73m]\x1b[38;2;146;0;109m0\x1b[38;2;109;0;146m;"
                       b"\x1b[38;2;73;0;182mx\x1b[38;2;36;0;219m\x1b[2m<U+0007>\x1b[22m"
                       b"\x1b[0m\n",
      f"an escape in a gradient: {result.stdout!r}")

for failure in failures:
    print("FAIL", failure)
workspace.cleanup()
sys.exit(1 if failures else 0)
