#!/usr/bin/env bash
# Shows --preview in a real terminal (tmux) and checks the screen, captured with its colour
# escapes, for the 24-bit colour of each drawn character. Exits 77 (skipped) without tmux.
set -euo pipefail
program=$1
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed"
    exit 77
fi

# The server's socket lives in the work folder, so nothing is left behind with it.
work=$(mktemp -d)
socket="$work/tmux"
cleanup() {
    tmux -S "$socket" kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program writes, then the pane stays open until the screen has been captured.
printf '%s\n' "#!/usr/bin/env bash" \
    "unset NO_COLOR" \
    "'$program' --preview -c red -c blue 'abcde'" \
    "'$program' --preview --per-line -c lime -c blue" "touch '$work/done'" "sleep 30" >"$work/show"
chmod +x "$work/show"
printf 'abc\nghi\n' >"$work/lines"
tmux -S "$socket" -f /dev/null new-session -d -x 60 -y 8 "'$work/show' <'$work/lines'"
tmux -S "$socket" set-option -g default-terminal tmux-256color >/dev/null
for _ in $(seq 100); do
    [[ -e $work/done ]] && break
    sleep 0.1
done
sleep 0.2
tmux -S "$socket" capture-pane -e -p >"$work/screen"
cat "$work/screen"

expect() {
    if ! grep -qF -- "$(printf '%b' "$1")" "$work/screen"; then
        echo "FAIL: the screen lacks $2"
        exit 1
    fi
}
# Red to blue over five characters, then lime to blue over each of two lines.
expect '\e[38;2;255;0;0ma\e[38;2;204;0;51mb\e[38;2;153;0;102mc\e[38;2;102;0;153md' \
    "abcde in red to blue"
expect '\e[38;2;0;255;0ma\e[38;2;0;170;85mb\e[38;2;0;85;170mc' "the first line of --per-line"
expect '\e[38;2;0;255;0mg\e[38;2;0;170;85mh\e[38;2;0;85;170mi' "the second line of --per-line"
if grep -qF '|' "$work/screen"; then
    echo "FAIL: markup shows on the screen"
    exit 1
fi
echo "preview checked"
