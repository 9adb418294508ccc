#!/usr/bin/env python3
"""Runs two builds of tintwright-cli over a table of invocations and tells every one whose output,
messages or exit status differ, and, with strace at hand, whose writes to the output differ in
size (the output goes out in pieces of the same sizes).

usage: same_output.py OLD_PROGRAM NEW_PROGRAM
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

old, new = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()
random.seed(24)


def put(name, data):
    path = os.path.join(work, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


names = b"".join(
    ("name %d \u00e9\u00e8 |cffff0000x|r\n" % i).encode() for i in range(60000))
bad_line = b"first\nsecond\n" + b"ok\n" * 100000 + b"bad \xff here\nafter\n"
one_long = ("long \u00e9 " * 120000).encode()
long_markup = b"|cff00ff00" + b"green " * 60000 + b"|r<font color=\"#ff0000\">red</font>" * 9000
cr_end = b"ends in cr\r"
nul_text = b"a\x00b"
files = {
    "names": put("names.txt", names),
    "bad": put("bad.txt", bad_line),
    "long": put("long.txt", one_long),
    "markup": put("markup.txt", long_markup),
    "nul": put("nul.txt", nul_text),
    "mixed": put("mixed.txt", b"a|cff102030b|rc\r\n\r\nd\xc3\xa9|nq\n"),
}
colours = ["-c", "red", "-c", "gold@0.5", "-c", "#00ff00"]

# (arguments, standard input)
table = [
    ([], b""),
    (["hello"], None),
    (["hello", "world", "-c", "red"], None),
    (["-c", "red", "-c", "blue", "hello"], None),
    (["-c", "nope", "x"], None),
    (["-c", "red@2", "-c", "blue", "x"], None),
    (["-c", "red@0", "-c", "blue", "x"], None),
    (["--hue", "longer", "-c", "red", "-c", "blue", "x"], None),
    (["--preset", "nosuch", "x"], None),
    (["--preset", "rainbow", "--space", "oklch", "--hue", "longer", "x"], None),
    (["--file", files["names"], "word"], None),
    (["--file", os.path.join(work, "missing")], None),
    (["--file", work], None),
    (["-c", "red"], cr_end),
    (["-c", "red", "--per-line"], cr_end),
    (["--strip"], b"|cffff0000red|r and |Cff00ff00green\n"),
    (["--strip", "--html"], b"<font color=\"#ff0000\">x</font>y\n"),
    (["--decode"], b"|cffff0000red|r and \xc3\xa9\n"),
    (["--decode", "--json"], b"|cffff0000red|r and\n"),
    (["--decode", "--json", "--per-line"], b"|cffff0000a|r\nb\n"),
    (["--decode", "--html"], b"<font color=\"#ff0000\">x</font>y"),
    (["-c", "red", "--literal", "jass"], nul_text),
    (["-c", "red", "--literal", "jass", "--per-line"], b"a\nb\x00c\nd\n"),
    (["-c", "red", "-c", "blue", "--literal", "lua", "--per-line"], b"a\n\nb\"c\n"),
    (["-c", "red", "--max-bytes", "10", "hello"], None),
    (["-c", "red", "-c", "blue", "--max-bytes", "40", "--fit", "hello world"], None),
    (["-c", "red", "-c", "blue", "--max-bytes", "3", "--fit", "hello world"], None),
    (["-c", "red", "-c", "blue", "--split", "60", "a fairly long text to cut into lines"], None),
    (["-c", "red", "-c", "blue", "--split", "60", "--fit", "a fairly long text to cut into lines"], None),
    (["-c", "red", "-c", "blue", "--split", "12", "text"], None),
    (["-c", "red", "-c", "blue", "--preview", "hi |n there"], None),
    (["-c", "red", "-c", "blue", "--preview", "--no-color", "hi"], None),
    (["-c", "red", "-c", "blue", "--split", "60", "--preview", "a fairly long text to cut"], None),
    (["-c", "red", "-c", "blue", "--html", "--preview", "x"], None),
    (["-c", "red", "--per-line"], b"a\n\nb\r\nc"),
    (["-c", "red", "--per-line", "--skip-space"], b"a b\n c\n"),
    (["-c", "red", "--per-line", "--max-bytes", "20"], b"short\nmuch too long a line\nnext\n"),
    (["-c", "red", "-c", "blue", "--per-line", "--max-bytes", "40", "--fit"], b"short\nmuch too long a line here\n"),
    (["--decode"], b"ok\xe0\x80\x80"),
    (["--strip", "--per-line"], b"ok\nno\xc0\xaf\n"),
]
for form in ([], ["--compact"], ["--html"]):
    for source in ("names", "bad", "long", "mixed"):
        for per_line in ([], ["--per-line"]):
            table.append((colours + form + per_line + ["--file", files[source]], None))
            table.append((colours + form + per_line + ["--skip-space", "--to-end", "--file", files[source]], None))
        table.append((colours + form + ["--preview", "--file", files[source]], None))
        table.append((["--preset", "fire", "--steps", "5"] + form + ["--file", files[source]], None))
    if form != ["--html"]:
        for budget in ("100", "2000000", "3000000", "20000000"):
            table.append((colours + form + ["--max-bytes", budget, "--fit", "--file", files["long"]], None))
            table.append((colours + form + ["--max-bytes", budget, "--file", files["long"]], None))
            table.append((colours + form + ["--max-bytes", budget, "--fit", "--literal", "lua", "--file", files["long"]], None))
    table.append((colours + form + ["--literal", "lua", "--file", files["long"]], None))
    table.append((colours + form + ["--literal", "jass", "--per-line", "--file", files["names"]], None))
for action in (["--strip"], ["--decode"], ["--decode", "--json"], ["--strip", "--html"], ["--decode", "--html"]):
    for source in ("names", "bad", "markup", "mixed"):
        table.append((action + ["--file", files[source]], None))
        table.append((action + ["--per-line", "--file", files[source]], None))
table.append((colours + ["--max-bytes", "300000", "--fit", "--file", files["markup"]], None))
table.append((colours + ["--split", "254", "--fit", "--file", files["mixed"]], None))


def run(program, arguments, stdin, output=None):
    return subprocess.run([program] + arguments, input=stdin if stdin is not None else b"",
                          capture_output=output is None, stdout=output, stderr=None if output is None else subprocess.PIPE)


def writes(program, arguments, stdin):
    """The sizes of the writes to the output, the output being a pipe."""
    trace = os.path.join(work, "trace")
    subprocess.run(["strace", "-qq", "-e", "trace=write", "-e", "signal=none", "-o", trace,
                    program] + arguments, input=stdin if stdin is not None else b"",
                   capture_output=True)
    sizes = []
    with open(trace) as f:
        for line in f:
            if line.startswith("write(1,"):
                sizes.append(line.rsplit("=", 1)[1].strip())
    return sizes


differences = 0
for arguments, stdin in table:
    a, b = run(old, arguments, stdin), run(new, arguments, stdin)
    if (a.stdout, a.stderr, a.returncode) != (b.stdout, b.stderr, b.returncode):
        differences += 1
        print("DIFFERENT:", arguments, a.returncode, b.returncode, a.stderr[:200], b.stderr[:200])
    elif shutil.which("strace") and len(a.stdout) > 100000:
        if writes(old, arguments, stdin) != writes(new, arguments, stdin):
            differences += 1
            print("WRITES DIFFER:", arguments)
# A full output device: the failure is told once and the status is the same.
for arguments, stdin in ([["-c", "red", "--per-line", "--file", files["names"]], None],
                         [["--strip", "--file", files["names"]], None],
                         [["-c", "red", "hello"], None],
                         [colours + ["--file", files["long"]], None]):
    with open("/dev/full", "wb") as full:
        a = run(old, arguments, stdin, full)
    with open("/dev/full", "wb") as full:
        b = run(new, arguments, stdin, full)
    if (a.stderr, a.returncode) != (b.stderr, b.returncode):
        differences += 1
        print("DIFFERENT ON A FULL DEVICE:", arguments, a.stderr, b.stderr)
shutil.rmtree(work)
print(len(table) + 4, "invocations,", differences, "different")
sys.exit(1 if differences else 0)
