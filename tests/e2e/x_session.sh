# shellcheck shell=bash
# What the end-to-end tests share: an X server of their own (Xvfb), the program's main window found
# on it and worked with real X events, and a work folder; on every way out of the test the program
# and the X server are ended and the folder removed. Sets `work` and, through the functions,
# `python`, `window`, `client_width`, `client_height` and `program_pid`.
#   x_session_tools MODULE PACKAGE [TOOL...]   skips without Xvfb; fails without xdotool, xclip,
#                                               a TOOL or a python3 that imports MODULE
#   x_session_start SCREEN                      starts the X server with a screen WxHxDEPTH
#   x_session_program PROGRAM                   checks the tools, starts the X server and the
#                                               program on Qt's xcb platform plugin and waits for
#                                               its main window
#   x_session_main_window SECONDS               waits for the started program's main window and
#                                               gives it the keyboard
#   window_titled TITLE SECONDS                 prints the visible window titled TITLE, once shown
#   x_window COMMAND WINDOW [...]               x_window.py's commands, run by that python3
#   click_control LEFT TOP WIDTH HEIGHT         clicks the middle of a control placed in twips
#   clipboard                                   prints what the clipboard holds
#   expect_clipboard TEXT                       the clipboard must hold TEXT (printf's escapes)
#   expect_preview RRGGBB SECONDS SETTLE        F2 opens the game preview, which must show the
#                                               colour on its dark background
#   x_session_close SECONDS                     closes the main window as a window manager's close
#                                               box does; the program must end with 0 in time
# The program's output goes to `program_log`; `click_settle` is how long a click is given to act.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

x_session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
program_log=$work/program.log
click_settle=0.2
xvfb_pid=
program_pid=

x_session_end() {
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
    rm -rf "$work"
}
trap x_session_end EXIT

x_session_tools() {
    local module=$1 package=$2 tool candidate
    shift 2
    if ! command -v Xvfb >/dev/null; then
        echo "Xvfb is not installed (Debian package xvfb): skipping"
        exit 77
    fi
    for tool in xdotool xclip "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (see scripts/install-deps)"
    done
    python=
    for candidate in python3 /usr/bin/python3; do
        if "$candidate" -c "import $module" 2>/dev/null; then
            python=$candidate
            return
        fi
    done
    fail "python3 with $module is not installed (Debian package $package)"
}

# Xvfb chooses a free display itself and writes its number once it accepts clients.
x_session_start() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb gave no display number"
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
}

# Without XDG_RUNTIME_DIR Qt makes a runtime folder in TMPDIR or /tmp, and without a session bus
# D-Bus starts one for the display and notes it in $HOME/.dbus: both would outlive the test. The
# program is given a runtime folder in the work folder, and no session bus.
x_session_program() {
    x_session_tools Xlib python3-xlib
    x_session_start 1024x768x24
    mkdir -m 700 "$work/run"
    XDG_RUNTIME_DIR=$work/run DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$1" \
        >"$program_log" 2>&1 &
    program_pid=$!
    x_session_main_window 20
}

window_titled() {
    timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

x_session_main_window() {
    local title="Quillfen's Tintwright" shown
    window=$(window_titled "$title" "$1") ||
        fail "no window titled \"$title\" appeared; the program said: $(cat "$program_log")"
    shown=$(xdotool getwindowname "$window")
    [[ $shown == "$title" ]] || fail "window title is \"$shown\""
    eval "$(xdotool getwindowgeometry --shell "$window")"
    client_width=$WIDTH
    client_height=$HEIGHT
    # There is no window manager to give the window the keyboard, so it is given it directly.
    xdotool windowfocus --sync "$window"
}

x_window() { "$python" "$x_session_here/x_window.py" "$@"; }

# The twips are scaled to the window's pixels.
click_control() {
    local left=$1 top=$2 width=$3 height=$4
    local x=$(((2 * left + width) * client_width / (2 * 9060)))
    local y=$(((2 * top + height) * client_height / (2 * 6405)))
    xdotool mousemove --sync --window "$window" "$x" "$y" click 1
    sleep "$click_settle"
}

# xclip waits for the clipboard's owner to hand the text over.
clipboard() {
    timeout 10 xclip -o -selection clipboard || fail "the clipboard could not be read"
}

expect_clipboard() {
    printf '%b' "$1" >"$work/expected"
    clipboard >"$work/clipboard"
    if ! cmp -s "$work/expected" "$work/clipboard"; then
        echo "expected:" >&2
        od -c "$work/expected" >&2
        echo "clipboard:" >&2
        od -c "$work/clipboard" >&2
        fail "the clipboard does not hold the built markup"
    fi
}

# The built text "Hi there" in the colour, on the preview's dark background; the preview stays
# open. SETTLE is how long it is given to draw.
expect_preview() {
    local colour=$1 seconds=$2 settle=$3 preview built background
    xdotool key --window "$window" F2
    preview=$(window_titled "Game Preview" "$seconds") ||
        fail "F2 opened no window titled \"Game Preview\""
    sleep "$settle"
    built=$(x_window pixels "$preview" "$colour")
    background=$(x_window pixels "$preview" 0C0C10)
    ((built >= 40)) ||
        fail "the preview shows $built pixels of the built colour, too few for \"Hi there\""
    ((background >= 10000)) || fail "the preview shows $background pixels of its dark background"
}

# On a loaded machine a window's close message now and then goes unanswered, with the program idle
# in its event loop and its window still shown (seen with every version of the program, several
# tests at once on two cores): the close box is pressed again every 2 seconds, as a user would,
# until the time is up.
x_session_close() {
    local seconds=$1 status=0 tenth
    for tenth in $(seq 0 $((seconds * 10 - 1))); do
        if ((tenth % 20 == 0)); then
            x_window close "$window" 2>/dev/null || ((tenth > 0)) || fail "the window could not be closed"
        fi
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        fail "the program still runs $seconds seconds after its window was closed"
    fi
    wait "$program_pid" || status=$?
    program_pid=
    [[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$program_log")"
}
