#!/usr/bin/env bash
# The real program under a real X server takes every character of a paste: another X client
# (xclip) offers a text on the clipboard, Ctrl+V pastes it into the input box or the output box
# between typed characters, and the box's text comes back out through "Build It" and "Copy",
# read as another X client. The rows hold what an X clipboard is apt to lose on the way in: a
# leading U+FEFF, a trailing NUL, a NUL in the middle, a final CR, U+2028, U+0085, lone CR and LF
# beside CR LF, and a character beyond the Basic Multilingual Plane; then the primary selection
# pasted with a middle click, and a text its owner hands over in pieces (x_incremental_owner.py).
# Usage: paste_exact.sh <tintwright executable>
# Exits 77 (skipped) only when Xvfb is missing; any other missing tool fails the test.
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
x_session_program "$program"

# xclip takes the selection (clipboard or primary) and serves the bytes until another client
# takes it; the paste waits until the selection reads back as offered.
offer_selection() {
    local selection=$1
    printf '%b' "$2" >"$work/offered"
    xclip -i -selection "$selection" "$work/offered" >/dev/null 2>&1
    for _ in $(seq 50); do
        if timeout 5 xclip -o -selection "$selection" >"$work/now" 2>/dev/null &&
            cmp -s "$work/now" "$work/offered"; then
            return
        fi
        sleep 0.1
    done
    fail "xclip did not take the $selection selection"
}

input_box=(120 2040 8895 1455)
output_box=(120 4080 8895 2295)
build_it=(3360 3600 1215 375)
copy=(6360 3600 855 375)

# paste_row BOX BEFORE PASTED AFTER EXPECTED: empties the box, types BEFORE, pastes PASTED (printf's
# escapes) and types AFTER; the clipboard must then hold EXPECTED after Copy, built with the start
# colour (black and clear, as the program starts) and gradients off when the box is the input.
paste_row() {
    local box=$1 before=$2 pasted=$3 after=$4 expected=$5
    if [[ $box == input ]]; then
        click_control "${input_box[@]}"
    else
        click_control "${output_box[@]}"
    fi
    xdotool key --delay 50 ctrl+a BackSpace
    [[ -z $before ]] || xdotool type --delay 50 "$before"
    offer_selection clipboard "$pasted"
    xdotool key --delay 50 ctrl+v
    sleep "$click_settle"
    [[ -z $after ]] || xdotool type --delay 50 "$after"
    if [[ $box == input ]]; then
        click_control "${build_it[@]}"
        expected="|c00000000$expected|r"
    fi
    click_control "${copy[@]}"
    expect_clipboard "$expected"
}

# U+FEFF is EF BB BF, U+2028 E2 80 A8, U+0085 C2 85 and U+1F600 F0 9F 98 80 in UTF-8.
paste_row input Z '\xEF\xBB\xBFab' '' 'Z\xEF\xBB\xBFab'
paste_row input '' 'ab\0' c 'ab\0c'
paste_row input '' 'a\0b' '' 'a\0b'
paste_row input '' 'ab\r' '' 'ab\r'
paste_row input '' 'a\xE2\x80\xA8b\xC2\x85c' '' 'a\xE2\x80\xA8b\xC2\x85c'
paste_row output '' '\xEF\xBB\xBFa\rb\nc\r\nd\xF0\x9F\x98\x80\0' '' \
    '\xEF\xBB\xBFa\rb\nc\r\nd\xF0\x9F\x98\x80\0'
paste_row output Z '\xEF\xBB\xBF' c 'Z\xEF\xBB\xBFc'

# A middle click pastes the primary selection. Emptying the box first selects its text, which
# makes the program the owner of the primary selection until xclip takes it.
click_control "${output_box[@]}"
xdotool key --delay 50 ctrl+a BackSpace
offer_selection primary '\xEF\xBB\xBFp\0'
xdotool mousemove --sync --window "$window" $((client_width / 2)) \
    $(((2 * 4080 + 2295) * client_height / (2 * 6405))) click 2
sleep "$click_settle"
click_control "${copy[@]}"
expect_clipboard '\xEF\xBB\xBFp\0'

# A text handed over in pieces of 2 bytes, as owners hand over a large one: the pieces split the
# U+FEFF and every U+1F600 between them.
printf '\xEF\xBB\xBF' >"$work/offered"
for _ in $(seq 40); do
    printf 'ab\xF0\x9F\x98\x80\r\n' >>"$work/offered"
done
printf 'z\0' >>"$work/offered"
"$python" "$here/x_incremental_owner.py" "$work/offered" 2 >"$work/owner" 2>&1 &
for _ in $(seq 50); do
    grep -q ready "$work/owner" && break
    sleep 0.1
done
grep -q ready "$work/owner" ||
    fail "the incremental owner did not take the clipboard: $(cat "$work/owner")"
if ! timeout 10 xclip -o -selection clipboard >"$work/now" ||
    ! cmp -s "$work/now" "$work/offered"; then
    fail "the incremental owner does not hand the text over as offered to xclip"
fi
click_control "${output_box[@]}"
xdotool key --delay 50 ctrl+a BackSpace ctrl+v
sleep "$click_settle"
click_control "${copy[@]}"
clipboard >"$work/clipboard"
cmp -s "$work/offered" "$work/clipboard" ||
    fail "the text handed over in pieces did not arrive whole"

x_session_close 10
echo "PASS: every pasted character arrived in both boxes"
