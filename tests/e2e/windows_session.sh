# shellcheck shell=bash
# Sourced by the end-to-end tests of the Windows program: the X session of x_session.sh with the
# program under Wine on Qt's windows platform plugin.
#   session_display                                 starts the X server, with Wine afresh on it
#   session_start <tintwright.exe> <wine loader> [platform]
#                                                   starts the program (and the X server unless it
#                                                   runs) on the platform plugin (windows unless
#                                                   named, with options) and waits for the main
#                                                   window
#   session_close                                   closes the main window as a window manager's
#                                                   close box does; the program must end with 0
# and x_session.sh's functions on the main window (click_control, expect_clipboard, ...).
# The Wine prefix is the caller's (WINEPREFIX). Wine's desktop lives in its server and draws on
# the display the server's first program had: the server is ended before the X server starts and
# again before it stops, so no other Wine program may run in the prefix meanwhile.
# TINTWRIGHT_E2E_PROGRAM_LOG, when set, names a file that keeps what the program and Wine wrote.
# Every step fails the test with a message.

# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# The Windows stage installs every tool it needs: a missing X server fails it.
command -v Xvfb >/dev/null || fail "Xvfb is not installed"
x_session_tools Xlib python3-xlib
program_log=${TINTWRIGHT_E2E_PROGRAM_LOG:-$program_log}
# Wine's windows take a little longer to act on a click.
click_settle=0.3

wine_server_end() {
    timeout 30 wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
}
session_end() {
    [[ -z $xvfb_pid ]] || wine_server_end
    x_session_end
}
trap session_end EXIT

session_display() {
    wine_server_end
    x_session_start 1024x768x24
}

session_start() {
    local program=$1 wine=$2 platform=${3:-windows}
    [[ -n $xvfb_pid ]] || session_display
    # Qt on Windows reads no QT_QPA_PLATFORM from the Unix side: the plugin is named on the
    # command line.
    timeout 120 "$wine" "$program" -platform "$platform" >"$program_log" 2>&1 &
    program_pid=$!
    x_session_main_window 60
    sleep 0.5
}

session_close() {
    xdotool windowfocus --sync "$window"
    x_session_close 15
}
