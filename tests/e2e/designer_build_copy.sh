#!/usr/bin/env bash
# The Gradient Designer in the real program under a real X server: F3 opens it from the main
# window, a click in the middle of its stop bar adds a third stop, Alt+B builds the input into
# the output and Alt+M copies the command line; the main window's Copy then puts the built markup
# on the clipboard. The copied command line, split into words as a POSIX shell reads them but
# run without one, makes tintwright-cli write the same markup.
# Usage: designer_build_copy.sh <tintwright executable> <tintwright-cli executable>
# Exits 77 (skipped) only when Xvfb is missing; any other missing tool fails the test.
set -euo pipefail

program=$1
cli=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/x_session.sh"
x_session_program "$program"

# The start editor's red read-out shows "1": replace it by 255, so the gradient runs from red.
click_control 0 1080 375 285
xdotool key --delay 50 End BackSpace
xdotool type --delay 50 '255'
click_control 120 2040 8895 1455
xdotool type --delay 50 "Hello, it's me"

xdotool key --window "$window" F3
designer=$(window_titled "Gradient Designer" 10) ||
    fail "F3 opened no window titled \"Gradient Designer\""
# Without a window manager both windows open at the top left: the designer goes below the main
# window, so the clicks meant for either land on it.
xdotool windowmove --sync "$designer" 0 $((client_height + 40))
xdotool windowfocus --sync "$designer"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$designer")"
# The stop bar runs along the top of the window, its strip 26 pixels high below a small margin.
xdotool mousemove --sync --window "$designer" $((WIDTH / 2)) 26 click 1
sleep 0.2
xdotool key --delay 50 alt+b
sleep 0.2
xdotool key --delay 50 alt+m
sleep 0.2
clipboard >"$work/command"

xdotool windowfocus --sync "$window"
click_control 6360 3600 855 375
clipboard >"$work/markup"

"$python" - "$work/command" "$work/markup" "$cli" <<'PY' || fail "see above"
import shlex
import subprocess
import sys

command = open(sys.argv[1], encoding="utf-8").read()
markup = open(sys.argv[2], encoding="utf-8", newline="").read()
words = shlex.split(command, posix=True)
if words[:1] != ["tintwright-cli"] or words.count("-c") != 3:
    sys.exit(f"FAIL: the copied command line is not one of three stops: {command!r}")
if markup.count("|c") != len("Hello, it's me"):
    sys.exit(f"FAIL: the output holds no code per character: {markup!r}")
run = subprocess.run([sys.argv[3]] + words[1:], capture_output=True, timeout=20)
if run.returncode != 0 or run.stdout.decode() != markup + "\n":
    sys.exit(f"FAIL: {command!r} wrote {run.stdout!r} ({run.stderr!r}), the window {markup!r}")
PY

x_session_close 10
echo "PASS: the designer added a stop, built, and its command line writes the same markup"
