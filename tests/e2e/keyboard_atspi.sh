#!/usr/bin/env bash
# The real program as assistive technology sees it: under an X server and a private session bus
# with the accessibility bus, keyboard_atspi.py walks every window the program shows for focusable
# controls without a name, then works the program with real key events alone. The program runs
# with HOME and the XDG folders pointed at an empty folder, which must stay empty.
# Usage: keyboard_atspi.sh <tintwright executable>
# Exits 77 (skipped) only when Xvfb is missing; any other missing tool fails the test.
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed (Debian package xvfb): skipping"
    exit 77
fi
for tool in xdotool xclip dbus-run-session; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (see scripts/install-deps)"
done
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || fail "the accessibility bus launcher is missing (Debian package at-spi2-core)"
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n $python ]] || fail "python3 with pyatspi is not installed (Debian package python3-pyatspi)"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"

# The program's home: empty, and it must stay so. The buses keep their sockets in a runtime
# folder of their own, beside it.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run

# The session bus listens in the runtime folder too, not in /tmp as Debian's session setup has it;
# the accessibility bus launcher puts its bus in the runtime folder by itself.
cat >"$work/session.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work/run</listen>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG

# dbus-run-session ends the session bus when the walk ends; the walk ends the accessibility bus
# launcher and the program it started.
status=0
timeout 150 dbus-run-session --config-file="$work/session.conf" -- "$python" "$here/keyboard_atspi.py" \
    --program "$program" --launcher "$launcher" --home "$work/home" || status=$?
[[ $status -eq 0 ]] || fail "the accessibility walk failed (status $status)"

left=$(cd "$work/home" && find . -mindepth 1 | head -n 20)
[[ -z $left ]] || fail "the program wrote into its home folder: $left"
echo "PASS: every focusable control is named, and the keyboard alone did the work"
