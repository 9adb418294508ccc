#!/usr/bin/env bash
# The real program under a real X server keeps answering while it builds a large text: a 20 MB
# input of names is pasted into the input box, "Build It" is clicked, and from the click until the
# built markup can be copied the window answers every _NET_WM_PING, sent every 20 ms as a window
# manager sends it, within 100 ms. The copied markup is then the whole input in the start colour.
# Usage: long_work_ping.sh <tintwright executable>
# Exits 77 (skipped) only when Xvfb is missing; any other missing tool fails the test.
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
x_session_program "$program"

input_box=(120 2040 8895 1455)
build_it=(3360 3600 1215 375)
copy=(6360 3600 855 375)

# 20 MB of names, one a line.
"$python" - "$work/input" <<'PY'
import sys
with open(sys.argv[1], "w", encoding="ascii", newline="") as out:
    size = 0
    number = 0
    while size < 20_000_000:
        line = f"Footman {number:07d} of the Alliance\n"
        out.write(line)
        size += len(line)
        number += 1
PY
{ printf '|c00000000'; cat "$work/input"; printf '|r'; } >"$work/expected"

# The window answers once it is idle again.
wait_until_answering() {
    local stop=$work/stop.idle log=$work/pings.idle
    rm -f "$stop"
    x_window ping-watch "$window" "$log" "$stop" &
    local watcher=$!
    for _ in $(seq 600); do
        sleep 0.1
        if [[ -s $log ]] && tail -n 5 "$log" | awk '$2 == "none" || $2 > 50 { late = 1 }
                END { exit (NR == 5 && !late) ? 0 : 1 }'; then
            touch "$stop"
            wait "$watcher"
            return
        fi
    done
    touch "$stop"
    wait "$watcher" || true
    fail "the window did not answer again after the paste"
}

click_control "${input_box[@]}"
xclip -i -selection clipboard "$work/input" >/dev/null 2>&1
xdotool key --delay 50 ctrl+v
wait_until_answering

pings=$work/pings
x_window ping-watch "$window" "$pings" "$work/stop" &
watcher=$!
sleep 0.5
click_control "${build_it[@]}"
clicked=$(date +%s.%N)

# Copy is refused while the work runs, so the clipboard holds the markup only once it has landed.
copied=
for _ in $(seq 120); do
    sleep 0.5
    copy_clicked=$(date +%s.%N)
    click_control "${copy[@]}"
    if timeout 20 xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null &&
        cmp -s "$work/expected" "$work/clipboard"; then
        copied=$copy_clicked
        break
    fi
done
touch "$work/stop"
wait "$watcher"
[[ -n $copied ]] || fail "the clipboard never held the built markup: $(wc -c <"$work/clipboard") bytes"

# Every ping sent from the click until 100 ms before the Copy that took the result was answered
# within 100 ms; the Copy's own work on the 20 MB output comes after that.
"$python" - "$pings" "$clicked" "$copied" <<'PY'
import sys
pings, clicked, copied = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
checked = 0
slowest = 0.0
late = []
with open(pings, encoding="ascii") as log:
    for line in log:
        sent, latency = line.split()
        sent = float(sent)
        if sent < clicked or sent > copied - 0.1:
            continue
        checked += 1
        slowest = max(slowest, float("inf") if latency == "none" else float(latency))
        if latency == "none" or float(latency) > 100:
            late.append(f"{sent - clicked:.2f} s after the click: {latency} ms")
if checked < 5:
    sys.exit(f"FAIL: only {checked} pings fell between the click and the copy")
if late:
    sys.exit("FAIL: the window answered late:\n" + "\n".join(late[:20]))
print(f"{checked} pings answered within 100 ms while the build ran and landed, "
      f"the slowest in {slowest:.1f} ms")
PY

x_session_close 20
echo "PASS: a 20 MB build ran and landed with the window answering throughout"
