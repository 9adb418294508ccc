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

source "$here/x_session.sh"

hints=$("$python" "$here/x_window.py" size-hints "$window")
[[ $hints == "min ${client_width}x${client_height} max ${client_width}x${client_height}" ]] ||
    fail "the window can be resized: $hints for a ${client_width}x${client_height} window"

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
