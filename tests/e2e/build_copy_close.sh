#!/usr/bin/env bash
# The real program under a real X server: types a line break into the input box and a channel
# into the start editor, clicks "Build It" and "Copy" with real X events, reads the clipboard as
# another X client, opens the game preview with F2 and looks for the red text on its dark
# background in the preview's image, then closes the window the way a window manager's close box
# does and expects the program to end with status 0.
# Usage: build_copy_close.sh <tintwright executable>
# Exits 77 (skipped) only when Xvfb is missing; any other missing tool fails the test.
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/x_session.sh"
x_session_program "$program"

hints=$(x_window size-hints "$window")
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

expect_clipboard '|c00FF0000Hi\r\nthere|r'

# F2 opens the game preview: the built text in red on the dark background, the rest white.
expect_preview FF0000 10 0.5
xdotool windowfocus --sync "$window"

kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window was closed"
x_session_close 10
echo "PASS: built, copied the markup and closed with status 0"
