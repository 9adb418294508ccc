# What the end-to-end tests share: checks for the tools, an Xvfb of its own, the program started
# on it and its main window found, everything ended and removed on exit, and clicks on the main
# window's controls by their place in twips. Sourced after `program` and `here` are set; sets
# `window`, `work`, `python`, `client_width` and `client_height`.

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

# Waits for the clipboard to hold something and prints it.
clipboard() {
    timeout 10 xclip -o -selection clipboard || fail "the clipboard could not be read"
}
