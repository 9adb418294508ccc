#!/usr/bin/env bash
# The Windows program under Wine keeps every character on the Windows clipboard, both ways. The
# window is driven with real X events; a small Windows program of the project's own
# (clipboard_bytes) reads and writes the clipboard's CF_UNICODETEXT as UTF-8 bytes, as a Windows
# program sees it. Copied out: the output built solid and as a gradient from a typed Return (with
# Copy, and with the box's own Ctrl+C), and as HTML; pasted in, into the input box and into the
# output box: a text with a lone CR, a lone LF, CR LF and a character beyond the Basic
# Multilingual Plane.
# Usage: windows_clipboard.sh <tintwright.exe> <wine loader> <clipboard_bytes.exe>
set -euo pipefail
program=$1
wine=$2
helper=$3
# shellcheck source=tests/e2e/windows_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows_session.sh"

session_start "$program" "$wine"

input_box=(120 2040 8895 1455)
output_box=(120 4080 8895 2295)
build_it=(3360 3600 1215 375)
build_html=(4680 3600 1575 375)
gradients=(2520 240 1455 375)
copy=(6360 3600 855 375)

# The clipboard's text must be TEXT (printf's escapes), byte for byte.
expect_windows_clipboard() {
    local what=$1
    printf '%b' "$2" >"$work/expected"
    "$wine" "$helper" read >"$work/clipboard" 2>>"$program_log" ||
        fail "clipboard_bytes could not read the clipboard: $(cat "$program_log")"
    if ! cmp -s "$work/expected" "$work/clipboard"; then
        echo "expected:" >&2
        od -c "$work/expected" >&2
        echo "clipboard:" >&2
        od -c "$work/clipboard" >&2
        fail "the Windows clipboard does not hold $what exactly"
    fi
}

offer_windows_clipboard() {
    printf '%b' "$1" | "$wine" "$helper" write 2>>"$program_log" ||
        fail "clipboard_bytes could not write the clipboard: $(cat "$program_log")"
}

# Empties a box and pastes the clipboard into it.
paste_into() {
    click_control "$@"
    xdotool key --delay 60 ctrl+a BackSpace ctrl+v
    sleep "$click_settle"
}

# The input box: "Hi", Enter, "there"; built with the start colour as the program starts (black
# and clear).
click_control "${input_box[@]}"
xdotool type --delay 60 'Hi'
xdotool key --delay 60 Return
xdotool type --delay 60 'there'

click_control "${build_it[@]}"
click_control "${copy[@]}"
expect_windows_clipboard "the solid output" '|c00000000Hi\r\nthere|r'

click_control "${gradients[@]}"
click_control "${build_it[@]}"
click_control "${copy[@]}"
expect_windows_clipboard "the gradient" \
    '|c00000000H|r|c00000000i|r|c00000000\r|r|c00000000\n|r|c00000000t|r|c00000000h|r|c00000000e|r|c00000000r|r|c00000000e|r'

# The box's own Ctrl+C puts its selection there as it stands too.
offer_windows_clipboard 'stale'
click_control "${output_box[@]}"
xdotool key --delay 60 ctrl+a ctrl+c
sleep "$click_settle"
expect_windows_clipboard "the gradient copied with Ctrl+C" \
    '|c00000000H|r|c00000000i|r|c00000000\r|r|c00000000\n|r|c00000000t|r|c00000000h|r|c00000000e|r|c00000000r|r|c00000000e|r'

click_control "${build_html[@]}"
click_control "${copy[@]}"
expect_windows_clipboard "the HTML output" \
    "<font color='#000000'>H</font><font color='#000000'>i</font><font color='#000000'>\\r</font><font color='#000000'>\\n</font><font color='#000000'>t</font><font color='#000000'>h</font><font color='#000000'>e</font><font color='#000000'>r</font><font color='#000000'>e</font>"

# Pasted in: lone CR, lone LF, CR LF and U+1F600 (F0 9F 98 80 in UTF-8).
pasted='a\rb\nc\r\nd\xF0\x9F\x98\x80'
click_control "${gradients[@]}"
offer_windows_clipboard "$pasted"
paste_into "${input_box[@]}"
click_control "${build_it[@]}"
click_control "${copy[@]}"
expect_windows_clipboard "the output built from the pasted input" "|c00000000$pasted|r"

offer_windows_clipboard "$pasted"
paste_into "${output_box[@]}"
click_control "${copy[@]}"
expect_windows_clipboard "the text pasted into the output" "$pasted"

session_close
echo "PASS: the Windows clipboard kept every character, copied out and pasted in"
