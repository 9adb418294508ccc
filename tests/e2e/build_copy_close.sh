#!/usr/bin/env bash
# The real program under a real X server: types a line break into the input box and a channel
# into the start editor, clicks "Build It" and "Copy" with real X events, reads the clipboard as
# another X client, opens the game preview with F2 and looks for the red text on its dark
# background in the preview's image, then closes the window the way a window manager's close box does and expects
# the program to end with status 0.
# Usage: build_copy_close.sh <tintwright executable>
# Exits 77 (skipped) only when Xvfb is missing; any other missing tool fails the test.
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed (Debian package xvfb): skipping"
    exit 77
fi
for tool in xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (Debian package $tool)"
done
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import Xlib' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n $python ]] || fail "python3 with Xlib is not installed (Debian package python3-xlib)"

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb chooses a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quillfen's Tintwright\$" | head -n1) ||
    fail "no window titled \"Quillfen's Tintwright\" appeared; program said: $(cat "$work/program.log")"
title=$(xdotool getwindowname "$window")
[[ $title == "Quillfen's Tintwright" ]] || fail "window title is \"$title\""

eval "$(xdotool getwindowgeometry --shell "$window")"
client_width=$WIDTH
client_height=$HEIGHT
hints=$("$python" "$here/x_window.py" size-hints "$window")
[[ $hints == "min ${client_width}x${client_height} max ${client_width}x${client_height}" ]] ||
    fail "the window can be resized: $hints for a ${client_width}x${client_height} window"

# There is no window manager to give the window the keyboard, so it is given it directly.
xdotool windowfocus --sync "$window"

# Clicks the middle of a control given by its place in twips, scaled to the window's pixels.
click_control() {
    local left=$1 top=$2 width=$3 height=$4
    local x=$(((2 * left + width) * client_width / (2 * 9060)))
    local y=$(((2 * top + height) * client_height / (2 * 6405)))
    xdotool mousemove --sync --window "$window" "$x" "$y" click 1
    sleep 0.2
}

# The start editor's red read-out shows "1": replace it by 255, so red is FF.
click_control 0 1080 375 285
xdotool key --delay 50 End BackSpace
xdotool type --delay 50 '255'
# The input box: "Hi", Enter, "there".
click_control 120 2040 8895 1455
xdotool type --delay 50 'Hi'
xdotool key --delay 50 Return
xdotool type --delay 50 'there'
# Build It, then Copy.
click_control 3360 3600 1215 375
click_control 6360 3600 855 375

printf '|c00FF0000Hi\r\nthere|r' >"$work/expected"
timeout 10 xclip -o -selection clipboard >"$work/clipboard" ||
    fail "the clipboard could not be read"
if ! cmp -s "$work/expected" "$work/clipboard"; then
    echo "expected:" >&2
    od -c "$work/expected" >&2
    echo "clipboard:" >&2
    od -c "$work/clipboard" >&2
    fail "the clipboard does not hold the built markup"
fi

# F2 opens the game preview: the built text in red on the dark background, the rest white.
xdotool key --window "$window" F2
preview=$(timeout 10 xdotool search --sync --onlyvisible --name '^Game Preview$' | head -n1) ||
    fail "F2 opened no window titled \"Game Preview\""
sleep 0.5
red=$("$python" "$here/x_window.py" pixels "$preview" FF0000)
background=$("$python" "$here/x_window.py" pixels "$preview" 0C0C10)
((red >= 40)) || fail "the preview shows $red red pixels, too few for \"Hi there\""
((background >= 10000)) || fail "the preview shows $background pixels of its dark background"
xdotool windowfocus --sync "$window"

kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window was closed"
"$python" "$here/x_window.py" close "$window"
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    fail "the program still runs 10 seconds after its window was closed"
fi
status=0
wait "$program_pid" || status=$?
program_pid=
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "PASS: built, copied the markup and closed with status 0"
