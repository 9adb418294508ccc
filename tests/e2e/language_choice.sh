#!/usr/bin/env bash
# The language the real program chooses, under a real X server: from the system's locale, with
# the C locale keeping it English whatever LANGUAGE lists, from TINTWRIGHT_LANG, and from --lang
# over both. Each case starts the program, opens the Game Preview with F2 and reads its title.
# Usage: language_choice.sh <tintwright executable>
# Exits 77 (skipped) only when Xvfb is missing; any other missing tool fails the test.
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/x_session.sh"
x_session_tools Xlib python3-xlib
x_session_start 1024x768x24
mkdir -m 700 "$work/run"

# The visible window of exactly that title, within 10 seconds. xdotool's own search reads the
# title as a pattern in the test's locale, which may not hold the title's letters.
window_named() {
    local tenth id
    for tenth in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# expect_preview_title <title> <environment and arguments...>: NAME=VALUE words set the
# environment of the program, the words after -- are its arguments.
expect_preview_title() {
    local title=$1 settings=() arguments=()
    shift
    while (($# > 0)) && [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    (($# > 0)) && shift
    arguments=("$@")
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u TINTWRIGHT_LANG "${settings[@]}" \
        XDG_RUNTIME_DIR="$work/run" DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb \
        "$program" "${arguments[@]}" >"$program_log" 2>&1 &
    program_pid=$!
    x_session_main_window 20
    xdotool key --window "$window" F2
    local preview
    preview=$(window_named "$title") ||
        fail "${settings[*]} ${arguments[*]}: F2 opened no window titled \"$title\";" \
            "the windows are: $(xdotool search --onlyvisible --name . getwindowname %@ | tr '\n' '|')"
    x_session_close 10
    echo "ok   ${settings[*]} ${arguments[*]}: $title"
}

expect_preview_title "Spielvorschau" LANG=de_DE.UTF-8
expect_preview_title "Game Preview" LANG=C LANGUAGE=de:en
expect_preview_title "Game Preview" LC_ALL=C.UTF-8 LANG=ru_RU.UTF-8 LANGUAGE=ru
expect_preview_title "Game Preview" LANG=en_GB.UTF-8 LANGUAGE=en_GB:de
expect_preview_title "Предпросмотр в игре" LANG=C TINTWRIGHT_LANG=ru
expect_preview_title "Prévia do jogo" LANG=pt_BR.UTF-8 TINTWRIGHT_LANG=xx
expect_preview_title "游戏预览" LANG=de_DE.UTF-8 TINTWRIGHT_LANG=ko -- --lang zh_CN
expect_preview_title "Game Preview" LANG=pl_PL.UTF-8 -- --lang en
