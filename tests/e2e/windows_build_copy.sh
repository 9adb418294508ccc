#!/usr/bin/env bash
# The Windows program under Wine, drawn by Qt's windows platform plugin into a real X server and
# driven with real X events: types the start colour into the editor's read-outs and two lines
# into the input box, clicks "Build It" and "Copy", reads the clipboard as another X client, opens
# the game preview with F2 and looks for the built colour on its dark background, then closes the
# window and expects the program to end with status 0.
# Usage: windows_build_copy.sh <tintwright.exe> <wine loader> [screenshot.png]
# The screenshot, when asked for, shows the window with the built text; a second one beside it,
# named -preview.png, shows the game preview over it.
set -euo pipefail
program=$1
wine=$2
screenshot=${3:-}
# shellcheck source=tests/e2e/windows_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows_session.sh"
[[ -z $screenshot ]] || command -v import >/dev/null || fail "import (imagemagick) is not installed"

session_start "$program" "$wine"

# Replaces what a read-out of the start editor shows by a number.
type_channel() {
    local top=$1 value=$2
    click_control 0 "$top" 375 285
    xdotool key --delay 60 End BackSpace BackSpace BackSpace
    xdotool type --delay 60 "$value"
}
# Red 255 and blue 128 through the typed read-outs, green left at 0.
type_channel 1080 255
type_channel 1560 128
# The input box: "Hi", Enter, "there".
click_control 120 2040 8895 1455
xdotool type --delay 60 'Hi'
xdotool key --delay 60 Return
xdotool type --delay 60 'there'
# Build It, then Copy.
click_control 3360 3600 1215 375
click_control 6360 3600 855 375

# The program puts CR LF on the clipboard, as it stands in the output; Wine hands Windows text to
# X clients with LF breaks, as X clients expect.
expect_clipboard '|c00FF0080Hi\nthere|r'

if [[ -n $screenshot ]]; then
    import -window root "$screenshot"
fi

expect_preview FF0080 20 1
if [[ -n $screenshot ]]; then
    import -window root "${screenshot%.png}-preview.png"
fi

session_close
echo "PASS: built, copied the markup and closed with status 0 under Wine"
