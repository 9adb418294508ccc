# shellcheck shell=bash
# What the end-to-end tests of Map Strings share, on Linux and under Wine: a fixture map made
# from a folder of files, the window's steps from F4 to Save with the keyboard and real X events,
# and the saved map read back file by file. Sourced after x_session.sh (or windows_session.sh).
#   map_fixture FOLDER MAP MAKE_FIXTURE...      writes the map's files into FOLDER and packs them
#                                               into the MPQ map MAP (with the header and the
#                                               attributes file) with the fixture program
#   map_put_back MAP_AS_TYPED                   F4, opens the map by its path, chooses the
#                                               footman's tooltip, sends it to the input box,
#                                               builds it in red in the main window, puts the
#                                               output back and saves
#   map_expect_saved MAP FOLDER ORIGINAL UNPACK... the map holds the coloured entry and, read back
#                                               with StormLib, every other file as it went in;
#                                               the backup beside it is ORIGINAL byte for byte
#   map_expect_entry MAP CLI...                 tintwright-cli map get prints the coloured entry

# The table as the World Editor writes it: a byte order mark, CR LF breaks, a comment, a gap in
# the ids. Entry 4 is the one coloured.
map_table_before='\xef\xbb\xbfSTRING 1\r\n{\r\nMy Map\r\n}\r\n\r\nSTRING 4\r\n// Units: h000 (Footman), Tip (Tooltip)\r\n{\r\nFootman\r\n}\r\n\r\nSTRING 7\r\n{\r\nabc\r\n}\r\n'
map_table_after='\xef\xbb\xbfSTRING 1\r\n{\r\nMy Map\r\n}\r\n\r\nSTRING 4\r\n// Units: h000 (Footman), Tip (Tooltip)\r\n{\r\n|c00FF0000Footman|r\r\n}\r\n\r\nSTRING 7\r\n{\r\nabc\r\n}\r\n'

map_fixture() {
    local folder=$1 map=$2
    shift 2
    mkdir -p "$folder/_Locales/deDE.w3mod"
    printf '%b' "$map_table_before" >"$folder/war3map.wts"
    printf 'unit TRIGSTR_004\0' >"$folder/war3map.w3u"
    printf '// TRIGSTR_007 and TRIGSTR_004\n' >"$folder/war3map.j"
    printf 'STRING 4\n{\nFu\xc3\x9fsoldat\n}\n' >"$folder/_Locales/deDE.w3mod/war3map.wts"
    head -c 9000 /dev/zero | tr '\0' '\177' >"$folder/war3map.mmp"
    "$@" "$map" "$folder" --header >"$work/fixture.log" 2>&1 ||
        fail "the fixture map was not made: $(cat "$work/fixture.log")"
}

# Presses KEYS in the window under the pointer-free keyboard focus, a little apart.
map_keys() { xdotool key --delay 80 "$@"; sleep 0.3; }

map_expect_title() {
    local shown
    for _ in $(seq 30); do
        shown=$(xdotool getwindowname "$map_window")
        [[ $shown == "$1" ]] && return
        sleep 0.1
    done
    fail "$2: the Map Strings window is titled \"$shown\", not \"$1\""
}

map_put_back() {
    local typed=$1
    xdotool key --window "$window" F4
    map_window=$(window_titled "Map Strings" 20) || fail "F4 opened no window titled \"Map Strings\""
    # Without a window manager both windows open at the top left: the map window goes below the
    # main window, so the clicks meant for the main window land on it.
    xdotool windowmove --sync "$map_window" 0 $((client_height + 40))
    xdotool windowfocus --sync "$map_window"
    sleep 0.5
    # Alt+M is the path field's caption; the path arrives by a paste, as X key events reach Wine
    # as the keys of its own keyboard layout and most paths are pasted anyway.
    printf '%s' "$typed" | xclip -selection clipboard -i
    map_keys alt+m ctrl+a ctrl+v Return
    sleep 0.5
    # Two Tabs from the path field (past the string table's list) to the filter, three on (past
    # the file filter and "Over its limit") to the entries: Space chooses the one entry shown.
    map_keys Tab Tab
    xdotool type --delay 80 'Footman'
    map_keys Tab Tab Tab space
    # To Input, then red 255 in the start editor and Build It in the main window.
    map_keys alt+i
    xdotool windowfocus --sync "$window"
    sleep 0.3
    click_control 0 1080 375 285
    xdotool key --delay 80 End BackSpace BackSpace BackSpace
    xdotool type --delay 80 '255'
    click_control 3360 3600 1215 375
    # Put Back is a change the title shows until Save. Wine makes a window active on a click
    # only: the map window is clicked in its bare margin.
    xdotool windowfocus --sync "$map_window"
    xdotool mousemove --sync --window "$map_window" 3 3 click 1
    sleep 0.3
    map_keys alt+p
    map_expect_title "Map Strings*" "after Put Back"
    map_keys alt+s
    map_expect_title "Map Strings" "after Save"
}

map_expect_saved() {
    local map=$1 folder=$2 original=$3 name
    shift 3
    cmp -s "$original" "$map.bak" || fail "the backup is not the map as it was"
    mkdir "$work/before" "$work/after"
    "$@" "$original" "$work/before" >"$work/unpack.log" 2>&1 ||
        fail "the map as it was does not read back: $(cat "$work/unpack.log")"
    "$@" "$map" "$work/after" >"$work/unpack.log" 2>&1 ||
        fail "the saved map does not read back: $(cat "$work/unpack.log")"
    printf '%b' "$map_table_after" >"$work/expected.wts"
    cmp -s "$work/expected.wts" "$work/after/war3map.wts" || {
        od -c "$work/after/war3map.wts" >&2
        fail "the saved table is not the table with entry 4 coloured"
    }
    # Every file that went in comes back as it went in, and the archive holds no other but its
    # own list and attributes (whose checksums change with the table).
    (cd "$work/before" && find . -type f | LC_ALL=C sort) >"$work/before.list"
    (cd "$work/after" && find . -type f | LC_ALL=C sort) >"$work/after.list"
    cmp -s "$work/before.list" "$work/after.list" ||
        fail "the saved map holds other files: $(diff "$work/before.list" "$work/after.list")"
    while IFS= read -r name; do
        case $name in
        ./war3map.wts | './(attributes)') continue ;;
        esac
        cmp -s "$work/after/$name" "$work/before/$name" || fail "$name changed in the saved map"
        if [[ $name != './(listfile)' ]]; then
            cmp -s "$work/after/$name" "$folder/$name" || fail "$name is not the file that went in"
        fi
    done <"$work/after.list"
}

map_expect_entry() {
    local map=$1
    shift
    "$@" map get "$map" 4 >"$work/entry" || fail "tintwright-cli map get failed"
    printf '|c00FF0000Footman|r\n' >"$work/expected.entry"
    cmp -s "$work/expected.entry" "$work/entry" || {
        od -c "$work/entry" >&2
        fail "tintwright-cli map get does not read entry 4 as coloured"
    }
}
