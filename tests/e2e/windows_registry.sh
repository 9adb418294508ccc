#!/usr/bin/env bash
# The window writes nothing to the registry: the user's part of the registry (HKCU) of the Wine
# prefix is exported before and after a session that opens the colour dialog from the start
# editor's swatch, adds two custom colours and takes the dialog's OK, and the two exports must be
# the same. The custom colours are seen to arrive: the dialog opens on black, so each colour
# added turns one more custom well black.
# Usage: windows_registry.sh <tintwright.exe> <wine loader>
set -euo pipefail
program=$1
wine=$2
# shellcheck source=tests/e2e/windows_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows_session.sh"

# Exports HKCU as UTF-8 text. Wine keeps a volatile cache of the system parameters it reads from
# the X server under Software\Wine\Temporary System Parameters, filled as programs ask for
# them and gone when Wine's server ends: those sections are Wine's, not the program's.
# Now and then the first Wine program after the server was ended fails at once, before it runs
# anything (seen once in a run of the whole stage, not again alone): an export that fails is
# tried again, and the messages of the last try are shown.
export_user_registry() {
    local try
    for try in 1 2 3; do
        if timeout 60 "$wine" reg export HKCU "$(winepath_of "$1.utf16")" /y \
            >"$work/reg-export.log" 2>&1; then
            break
        fi
        ((try < 3)) || { cat "$work/reg-export.log" >&2; fail "reg export HKCU failed"; }
        sleep 1
    done
    iconv -f UTF-16LE -t UTF-8 "$1.utf16" | tr -d '\r' |
        awk -v cache='[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters' '
            /^\[/ { in_cache = index($0, cache) == 1 }
            !in_cache' >"$1"
}
# reg runs in Windows: it takes the Windows name of the file.
winepath_of() { echo "Z:${1//\//\\}"; }

# Both exports run on the session's display, as the program does.
session_display
export_user_registry "$work/before.reg"
session_start "$program" "$wine"

# The start editor's swatch.
main_windows=$(xdotool search --onlyvisible --name '.' | sort)
click_control 3360 1080 495 735
dialog=
for _ in $(seq 100); do
    dialog=$(comm -13 <(echo "$main_windows") <(xdotool search --onlyvisible --name '.' | sort) |
        head -n1)
    [[ -n $dialog ]] && break
    sleep 0.2
done
[[ -n $dialog ]] || fail "a click on the swatch opened no dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.5

black_before=$(x_window pixels "$dialog" 000000)
# "&Add to Custom Colors", twice.
xdotool key --delay 200 alt+a alt+a
sleep 0.5
black_after=$(x_window pixels "$dialog" 000000)
((black_after >= black_before + 200)) ||
    fail "adding two custom colours turned $((black_after - black_before)) pixels black"
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '.' | grep -qx "$dialog" || break
    sleep 0.2
done
xdotool search --onlyvisible --name '.' | grep -qx "$dialog" && fail "OK did not close the dialog"

session_close
export_user_registry "$work/after.reg"
if ! cmp -s "$work/before.reg" "$work/after.reg"; then
    diff "$work/before.reg" "$work/after.reg" >&2 || true
    fail "the session changed the user's registry"
fi
echo "PASS: a session with two custom colours left the user's registry as it was"
