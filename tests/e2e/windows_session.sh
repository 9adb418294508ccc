# shellcheck shell=bash
# Sourced by the end-to-end tests of the Windows program: a real X server of its own (Xvfb), the
# program under Wine on Qt's windows platform plugin, and what the tests do with its main window.
#   session_display                                 starts the X server, with Wine afresh on it
#   session_start <tintwright.exe> <wine loader>   starts the program (and the X server unless it
#                                                   runs) and waits for the main window
#   click_control LEFT TOP WIDTH HEIGHT             clicks the middle of a control placed in twips
#   session_close                                   closes the main window as a window manager's
#                                                   close box does; the program must end with 0
# The Wine prefix is the caller's (WINEPREFIX). Wine's desktop lives in its server and draws on
# the display the server's first program had: the server is ended before the X server starts and
# again before it stops, so no other Wine program may run in the prefix meanwhile.
# TINTWRIGHT_E2E_PROGRAM_LOG, when set, names a file that keeps what the program and Wine wrote.
# Every step fails the test with a message.

session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import Xlib' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n $python ]] || fail "python3 with Xlib is not installed (Debian package python3-xlib)"

session_work=$(mktemp -d)
session_log=${TINTWRIGHT_E2E_PROGRAM_LOG:-$session_work/program.log}
xvfb_pid=
program_pid=
session_cleanup() {
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        timeout 30 wineserver -k 2>/dev/null || true
        timeout 30 wineserver -w 2>/dev/null || true
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$session_work"
}
trap session_cleanup EXIT

x_window() { "$python" "$session_here/x_window.py" "$@"; }

session_display() {
    timeout 30 wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session_work/display" \
        2>"$session_work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $session_work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null ||
            fail "Xvfb did not start: $(cat "$session_work/xvfb.log")"
        sleep 0.1
    done
    [[ -s $session_work/display ]] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$session_work/display")"
}

session_start() {
    local program=$1 wine=$2
    [[ -n $xvfb_pid ]] || session_display
    # Qt on Windows reads no QT_QPA_PLATFORM from the Unix side: the plugin is named on the
    # command line.
    timeout 120 "$wine" "$program" -platform windows >"$session_log" 2>&1 &
    program_pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Quillfen's Tintwright\$" |
        head -n1) ||
        fail "no window titled \"Quillfen's Tintwright\" appeared; it said: $(cat "$session_log")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    client_width=$WIDTH
    client_height=$HEIGHT
    # There is no window manager to give the window the keyboard, so it is given it directly.
    xdotool windowfocus --sync "$window"
    sleep 0.5
}

click_control() {
    local left=$1 top=$2 width=$3 height=$4
    local x=$(((2 * left + width) * client_width / (2 * 9060)))
    local y=$(((2 * top + height) * client_height / (2 * 6405)))
    xdotool mousemove --sync --window "$window" "$x" "$y" click 1
    sleep 0.3
}

session_close() {
    xdotool windowfocus --sync "$window"
    x_window close "$window"
    for _ in $(seq 150); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        fail "the program still runs 15 seconds after its window was closed"
    fi
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    [[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$session_log")"
}
