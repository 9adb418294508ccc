#!/usr/bin/env python3
"""Builds texts with tintwright-cli as they stand and with --literal, and checks that the
literal gives back the exact bytes of the markup: the Lua expression as the Lua interpreter
evaluates it, the JASS expression as a reader of JASS's string grammar reads it. Every literal
holds at most 1023 bytes between its quotes, but for the last of a hundred in Lua.

Usage: script_literals.py PROGRAM LUA
"""
import os
import subprocess
import sys
import tempfile

PROGRAM, LUA = sys.argv[1], sys.argv[2]
LONGEST = 1023
MOST_LUA_LITERALS = 100
JASS_ESCAPES = {ord('"'): b'"', ord("\\"): b"\\", ord("n"): b"\n", ord("r"): b"\r",
                ord("t"): b"\t", ord("b"): b"\b", ord("f"): b"\f"}


def read_jass(source):
    """The bytes of a JASS string expression and the sizes of its literals; raises ValueError
    for anything the grammar does not allow."""
    value, sizes, at = bytearray(), [], 0

    def spaces(at):
        while at < len(source) and source[at] == ord(" "):
            at += 1
        return at

    while True:
        at = spaces(at)
        if at >= len(source) or source[at] != ord('"'):
            raise ValueError(f"no literal at {at}")
        at += 1
        start = at
        while True:
            if at >= len(source):
                raise ValueError("literal not closed")
            byte = source[at]
            if byte == ord('"'):
                break
            if byte in (0x0A, 0x0D, 0x00, 0xFF):
                raise ValueError(f"byte {byte:#x} at {at}")
            if byte == ord("\\"):
                if at + 1 >= len(source) or source[at + 1] not in JASS_ESCAPES:
                    raise ValueError(f"no such escape at {at}")
                value += JASS_ESCAPES[source[at + 1]]
                at += 2
            else:
                value.append(byte)
                at += 1
        sizes.append(at - start)
        at = spaces(at + 1)
        if at == len(source):
            return bytes(value), sizes
        if source[at] != ord("+"):
            raise ValueError(f"no + at {at}")
        at += 1


def lua_sizes(source):
    """The sizes between the quotes of the literals of a Lua expression as the writer joins
    them, found by walking its escapes."""
    sizes, at = [], 0
    while at < len(source):
        assert source[at] == ord('"'), at
        at += 1
        start = at
        while source[at] != ord('"'):
            at += 2 if source[at] == ord("\\") else 1
        sizes.append(at - start)
        at += 1
        if at < len(source):
            assert source[at:at + 4] == b" .. ", at
            at += 4
    return sizes


workspace = tempfile.TemporaryDirectory(prefix="tintwright-literal-")


def run(args, stdin=b""):
    return subprocess.run([PROGRAM] + args, input=stdin, capture_output=True, timeout=60)


def lua_value(expression):
    script = os.path.join(workspace.name, "value.lua")
    with open(script, "wb") as f:
        f.write(b"io.write(" + expression + b")\n")
    result = subprocess.run([LUA, script], capture_output=True, timeout=60)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode(errors="replace"))
    return result.stdout


def long_text(size):
    """A text of about `size` bytes with every character the literals write apart."""
    pieces = ["a", '"', "\\", "\r\n", "\r", "\n", "\t", "\b", "\f", "\x01", "7", "\x7f",
              "\U0001F600", "\u00e9", "|", " "]
    text = "".join(pieces[i % len(pieces)] for i in range(size))
    return text.encode()


big_file = os.path.join(workspace.name, "big.txt")
with open(big_file, "wb") as f:
    # Over 256 KiB, so that the build is written in pieces.
    f.write(long_text(300 * 1024) + b"x")

# (name, build arguments, standard input)
ROWS = [
    ("quote and backslash", ["-c", "red", "-c", "blue"], b'say "hi" \\o/'),
    ("CR LF and a lone CR, compact", ["--compact", "-c", "red", "-c", "blue"], b"a\r\nb\rc"),
    ("tab, backspace, form feed, other controls", ["-c", "gold"], b"a\tb\bc\fd\x01" b"7\x7f"),
    ("an emoji", ["-c", "red", "-c", "blue"], "\U0001F600 gg".encode()),
    ("HTML font tags", ["--html", "-c", "red", "-c", "blue"], b"<'\">"),
    ("about 5,000 bytes of gradient", ["-c", "red", "-c", "blue"], long_text(380)),
    ("fitted to a budget", ["--max-bytes", "300", "--fit", "-c", "red", "-c", "blue"],
     long_text(60)),
    ("a long text written in pieces", ["-c", "red", "-c", "blue", "--file", big_file], b""),
    ("a long compact text in pieces", ["--compact", "-c", "red", "-c", "lime", "--file",
                                       big_file], b""),
]

failures = []


def check(name, markup, expression, language):
    try:
        if language == "jass":
            value, sizes = read_jass(expression)
        else:
            value, sizes = lua_value(expression), lua_sizes(expression)
    except (ValueError, AssertionError, IndexError) as problem:
        failures.append(f"{name}, {language}: {problem}; {expression[:120]!r}")
        return
    if value != markup:
        failures.append(f"{name}, {language}: reads back as {value[:120]!r}, "
                        f"not {markup[:120]!r}")
    # Lua reads no more than about 200 joins: its hundredth literal holds the rest.
    cut = sizes[:-1] if language == "lua" and len(sizes) == MOST_LUA_LITERALS else sizes
    if max(cut) > LONGEST or len(sizes) > MOST_LUA_LITERALS and language == "lua":
        failures.append(f"{name}, {language}: {len(sizes)} literals, one of {max(cut)} bytes")
    if len(markup) > 2 * LONGEST and len(sizes) < 2:
        failures.append(f"{name}, {language}: {len(markup)} bytes in one literal")


for name, args, stdin in ROWS:
    plain = run(args, stdin)
    if plain.returncode != 0 or not plain.stdout.endswith(b"\n"):
        failures.append(f"{name}: the plain build failed: {plain.stderr!r}")
        continue
    markup = plain.stdout[:-2] if plain.stdout.endswith(b"\r\r\n") else plain.stdout[:-1]
    for language in ("jass", "lua"):
        built = run(args + ["--literal", language], stdin)
        if built.returncode != 0 or built.stderr != plain.stderr or \
                not built.stdout.endswith(b'"\n'):
            failures.append(f"{name}, {language}: status {built.returncode}, "
                            f"stderr {built.stderr!r}")
            continue
        check(name, markup, built.stdout[:-1], language)

# With --per-line every line is an expression of its own, an empty line the empty string.
lines = b"one\n\nt\"wo\r\nthree"
plain = run(["--per-line", "-c", "red", "-c", "blue"], lines).stdout
for language in ("jass", "lua"):
    built = run(["--per-line", "--literal", language, "-c", "red", "-c", "blue"], lines)
    expressions = built.stdout.split(b"\n")
    plain_lines = plain.split(b"\n")
    if built.returncode != 0 or len(expressions) != 4 or \
            [e.endswith(b"\r") for e in expressions] != [False, False, True, False]:
        failures.append(f"per-line, {language}: status {built.returncode}, {built.stdout!r}")
        continue
    for number, (expression, markup) in enumerate(zip(expressions, plain_lines), 1):
        check(f"per-line line {number}", markup.rstrip(b"\r"), expression.rstrip(b"\r"),
              language)

for failure in failures:
    print("FAIL", failure)
workspace.cleanup()
sys.exit(1 if failures else 0)
