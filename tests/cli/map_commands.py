#!/usr/bin/env python3
"""Runs tintwright-cli map over fixture maps (an archive with the HM3W header, a folder map, a bare
table, a protected archive) and checks the exact output, the exit status and what each command
leaves in the map.

Usage: map_commands.py PROGRAM MAKE_MAP_FIXTURE [EMULATOR...]
The emulator, when given, runs both programs (wine for a Windows build).
"""
import os
import shutil
import subprocess
import sys
import tempfile

EMULATOR = sys.argv[3:]
PROGRAM = EMULATOR + [sys.argv[1]]
MAKE_FIXTURE = EMULATOR + [sys.argv[2]]

TABLE = (b"\xef\xbb\xbfSTRING 1\r\n{\r\nMy Map\r\n}\r\n\r\n"
         b"STRING 4\r\n// Units: h000 (Footman), Tip (Tooltip)\r\n{\r\n"
         b"Train |cffffcc00a|r \"Footman\"\r\nnow\r\n}\r\n\r\n"
         b"STRING 7\r\n{\r\nabc\r\n}\r\n\r\n"
         b"STRING 4\r\n{\r\nnever read\r\n}\r\n")
GERMAN = b"STRING 4\n{\nFu\xc3\x9fsoldat\n}\n"
RED_TO_BLUE_ABC = b"|cFFFF0000a|r|cFFAA0055b|r|cFF5500AAc|r"

workspace = tempfile.TemporaryDirectory(prefix="tintwright-maps-")
failures = []


# The program's own exit statuses. Under Wine on a loaded machine a start now and then ends at once
# with a status of Wine's (66 was seen, never when the test ran alone): such a run is tried
# again, at most three times, and the last is what the test checks.
STATUSES = range(0, 5)


def run(args, stdin=b""):
    for _ in range(3):
        done = subprocess.run(PROGRAM + ["map"] + args, input=stdin, capture_output=True,
                              timeout=60)
        if not EMULATOR or done.returncode in STATUSES:
            break
    return done.returncode, done.stdout, done.stderr


def check(name, got, wanted):
    if got != wanted:
        failures.append(f"{name}: got {got!r}, wanted {wanted!r}")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def folder_map(path):
    write(os.path.join(path, "war3map.wts"), TABLE)
    write(os.path.join(path, "war3map.w3u"), b"unit TRIGSTR_004\x00")
    write(os.path.join(path, "war3map.j"), b"// TRIGSTR_007 and TRIGSTR_004\n")
    write(os.path.join(path, "_Locales", "deDE.w3mod", "war3map.wts"), GERMAN)
    return path


def archive(path, *flags):
    source = folder_map(path + ".source")
    subprocess.run(MAKE_FIXTURE + [path, source] + list(flags), check=True, timeout=60)
    shutil.rmtree(source)
    return path


def maps(name):
    """An archive with the header, a folder map and a bare table, under a folder of its own."""
    root = os.path.join(workspace.name, name, "Mäps with spaces")
    os.makedirs(root)
    return [archive(os.path.join(root, "Ŝtrings map.w3x"), "--header"),
            folder_map(os.path.join(root, "Folder map.w3x")),
            os.path.join(folder_map(os.path.join(root, "bare")), "war3map.wts")]


LIST = ("1\t\tMy Map\n"
        "4\tFootman \u2014 Tooltip\tTrain |cffffcc00a|r \"Footman\"\\nnow\n"
        "7\t\tabc\n").encode()

for kind, path in zip(["archive", "folder", "table"], maps("reading")):
    before = read(path) if os.path.isfile(path) else None
    check(f"{kind}: list", run(["list", path]), (0, LIST, b""))
    refs = ('[{"file": "war3map.j", "offset": 19}, {"file": "war3map.w3u", "offset": 5}]'
            if kind != "table" else "[]")
    refs7 = '[{"file": "war3map.j", "offset": 3}]' if kind != "table" else "[]"
    check(f"{kind}: list --json", run(["list", path, "--json"]), (0, (
        '[\n{"id": 1, "comment": null, "text": "My Map", "refs": []},\n'
        '{"id": 4, "comment": "Units: h000 (Footman), Tip (Tooltip)", '
        '"text": "Train |cffffcc00a|r \\"Footman\\"\\nnow", "refs": ' + refs + '},\n'
        '{"id": 7, "comment": null, "text": "abc", "refs": ' + refs7 + '}\n]\n').encode(), b""))
    check(f"{kind}: get", run(["get", path, "004"]),
          (0, b"Train |cffffcc00a|r \"Footman\"\nnow\n", b""))
    if kind != "table":
        check(f"{kind}: locale", run(["list", path, "--locale", "deDE"]),
              (0, "4\t\tFu\u00dfsoldat\n".encode(), b""))
    if before is not None:
        check(f"{kind}: reading leaves the map", read(path), before)

for kind, path in zip(["archive", "folder", "table"], maps("writing")):
    status, out, err = run(["set", path, "7", "New", "words", "--backup"])
    check(f"{kind}: set words", (status, out, err), (0, b"", b""))
    check(f"{kind}: set words read back", run(["get", path, "7"])[1], b"New words\n")
    backup = path + ".bak"
    if kind == "folder":
        check(f"{kind}: backup beside the folder", read(os.path.join(backup, "war3map.wts")), TABLE)
    elif kind == "table":
        check(f"{kind}: backup beside the table", read(backup), TABLE)
    else:
        check(f"{kind}: backup", os.path.getsize(backup) > 512, True)
        check(f"{kind}: backup is the map before", run(["get", backup, "7"])[1], b"abc\n")

    check(f"{kind}: set from standard input", run(["set", path, "1"], stdin=b"Line 1\nLine 2\n"),
          (0, b"", b""))
    check(f"{kind}: two lines read back", run(["get", path, "1"])[1], b"Line 1\nLine 2\n")
    text_file = os.path.join(workspace.name, kind + "-text.txt")
    write(text_file, "H\u00e9ros\r\n".encode())
    check(f"{kind}: set --file", run(["set", path, "1", "--file", text_file])[0], 0)
    check(f"{kind}: --file read back", run(["get", path, "1"])[1], "H\u00e9ros\n".encode())

    check(f"{kind}: colour", run(["colour", path, "4", "7", "-c", "red", "-c", "blue"]),
          (0, b"", b""))
    # The same colours as a build of the text writes.
    built = subprocess.run(PROGRAM + ["-c", "red", "-c", "blue", "New words"],
                           capture_output=True, timeout=60).stdout
    check(f"{kind}: coloured 7", run(["get", path, "7"])[1], built)
    check(f"{kind}: colour of a coded text", run(["set", path, "7", "|cffffcc00a|rb|c80102030c"])[0],
          0)
    run(["colour", path, "7", "-c", "red", "-c", "blue"])
    check(f"{kind}: only the drawn text is coloured", run(["get", path, "7"])[1],
          RED_TO_BLUE_ABC + b"\n")
    check(f"{kind}: colour --per-line", run(["colour", path, "1", "-c", "red", "-c", "blue",
                                             "--compact"])[0], 0)
    check(f"{kind}: the drawn text is coloured, its codes replaced",
          run(["colour", path, "4", "-c", "red", "-c", "blue", "--per-line"])[0], 0)
    got = run(["get", path, "4"])[1]
    check(f"{kind}: per line, old codes gone", got.count(b"|cFFFF0000"), 2)
    check(f"{kind}: the old colour is gone", b"ffcc00" in got, False)
    # The entry the game never reads stays as it was.
    if kind == "table":
        check(f"{kind}: shadowed entry kept", b"never read" in read(path), True)

    before = read(path if kind != "folder" else os.path.join(path, "war3map.wts"))
    refused = [
        ("a line starting with }", ["set", path, "7", "ok\n  }"], b"", 2),
        ("NUL", ["set", path, "7", "-"], b"a\x00b", 2),
        ("not UTF-8", ["set", path, "7", "-"], b"caf\xe9", 3),
        ("no such entry", ["set", path, "99", "x"], b"", 2),
        ("not an id", ["get", path, "seven"], b"", 2),
        ("unknown colour", ["colour", path, "7", "-c", "nocolour"], b"", 2),
        ("no such locale", ["list", path, "--locale", "xxYY"], b"", 2),
    ]
    for name, args, stdin, wanted in refused:
        status, out, err = run(args, stdin)
        check(f"{kind}: {name} status", status, wanted)
        check(f"{kind}: {name} message", err.startswith(b"tintwright-cli: "), True)
        check(f"{kind}: {name} leaves the map",
              read(path if kind != "folder" else os.path.join(path, "war3map.wts")), before)

# Maps that cannot be read or written.
root = os.path.join(workspace.name, "broken")
not_map = os.path.join(root, "not a map.w3x")
write(not_map, b"z" * 4096)
status, out, err = run(["list", not_map])
check("not a map", (status, b"is not a map" in err), (1, True))
check("a missing map", run(["get", os.path.join(root, "absent.w3x"), "1"])[0], 1)
guarded = archive(os.path.join(root, "protected.w3x"), "--header")
data = bytearray(read(guarded))
data[512 + 0x0F] = 1
write(guarded, bytes(data))
check("protected: still listed", run(["get", guarded, "7"]), (0, b"abc\n", b""))
status, out, err = run(["set", guarded, "7", "x"])
check("protected: refused", (status, b"protected" in err), (1, True))
check("protected: untouched", read(guarded), bytes(data))
check("nothing else was left", sorted(os.listdir(root)), ["not a map.w3x", "protected.w3x"])

workspace.cleanup()
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
