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

source "$here/x_session.sh"
x_session_tools pyatspi python3-pyatspi dbus-run-session
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || fail "the accessibility bus launcher is missing (Debian package at-spi2-core)"
x_session_start 1280x1024x24

# The program's home: empty, and it must stay so. The buses keep their sockets in a runtime
# folder of their own, beside it.
mkdir -p "$work/home" "$work/run" "$work/scratch"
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
    --program "$program" --launcher "$launcher" --home "$work/home" \
    --scratch "$work/scratch" || status=$?
[[ $status -eq 0 ]] || fail "the accessibility walk failed (status $status)"

left=$(cd "$work/home" && find . -mindepth 1 | head -n 20)
[[ -z $left ]] || fail "the program wrote into its home folder: $left"
echo "PASS: every focusable control is named, and the keyboard alone did the work"
