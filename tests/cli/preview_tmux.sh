#!/usr/bin/env bash
# Shows --preview in a real terminal (tmux) and checks the screen, captured with its colour
# escapes, for the 24-bit colour of each drawn character; then a text full of escape sequences,
# which the terminal must show rather than obey: the title, the clipboard and the lines above
# stay as they were. Exits 77 (skipped) without tmux.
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

# The program writes once the terminal is set up, then the pane stays open until the screen has
# been captured.
printf '%s\n' "#!/usr/bin/env bash" \
    "unset NO_COLOR" \
    "while [[ ! -e '$work/go' ]]; do sleep 0.05; done" \
    "'$program' --preview -c red -c blue 'abcde'" \
    "'$program' --preview --per-line -c lime -c blue <'$work/lines'" \
    "'$program' --preview -c gold --file '$work/hostile'" \
    "touch '$work/done'" "sleep 30" >"$work/show"
chmod +x "$work/show"
printf 'abc\nghi\n' >"$work/lines"
printf 'hi \033]52;c;ZWNobyBwd25lZA==\007there \033]2;pwned\007\033[2J\033[3A \302\233K \342\200\256abc\n' \
    >"$work/hostile"
tmux -S "$socket" -f /dev/null new-session -d -x 120 -y 8 "'$work/show'"
tmux -S "$socket" set-option -g default-terminal tmux-256color >/dev/null
# tmux takes a clipboard escape into a paste buffer, and a title escape as the pane's title.
tmux -S "$socket" set-option -s set-clipboard on
tmux -S "$socket" set-option -g allow-rename on
title=$(tmux -S "$socket" display-message -p '#{pane_title}')
touch "$work/go"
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
# The hostile text shows as text, in its visible forms, and does nothing.
tmux -S "$socket" capture-pane -p >"$work/plain"
if ! grep -qF 'hi <U+001B>]52;c;ZWNobyBwd25lZA==<U+0007>there <U+001B>]2;pwned<U+0007><U+001B>[2J<U+001B>[3A <U+009B>K <U+202E>abc' \
    "$work/plain"; then
    echo "FAIL: the escape sequences are not shown as text"
    exit 1
fi
if [[ $(tmux -S "$socket" display-message -p '#{pane_title}') != "$title" ]]; then
    echo "FAIL: the text changed the pane's title"
    exit 1
fi
if [[ -n $(tmux -S "$socket" list-buffers) ]]; then
    echo "FAIL: the text set the clipboard"
    exit 1
fi
echo "preview checked"
