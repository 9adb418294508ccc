#!/usr/bin/env bash
# Map Strings in the Windows program under Wine, drawn by Qt's windows platform plugin into a real
# X server: the map lies under a folder with spaces and non-ASCII letters; its Windows path pasted
# into the window's path field opens it, the footman's tooltip goes to the input box, is built in
# red in the main window, put back and saved, and the program closes without asking. The Windows
# tintwright-cli reads the coloured entry back, StormLib for Windows reads every other file of the
# archive back as it went in, and the backup is the map as it was.
# Usage: windows_map_strings_save.sh <tintwright.exe> <wine loader> <tintwright-cli.exe>
#        <make_map_fixture.exe> <unpack_map.exe>
set -euo pipefail
program=$1
wine=$2
cli=$3
make_fixture=$4
unpack=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/windows_session.sh
source "$here/windows_session.sh"
# shellcheck source=tests/e2e/map_put_back.sh
source "$here/map_put_back.sh"

folder="$work/Mäps with spaces"
map="$folder/Ŝtrings map.w3x"
mkdir -p "$folder"
map_fixture "$work/source" "$map" "$wine" "$make_fixture"
cp "$map" "$work/original.w3x"

session_start "$program" "$wine"
# Wine shows the whole Unix tree as drive Z:, with "\" between folders.
map_put_back "Z:${map//\//\\}"
session_close

map_expect_entry "$map" "$wine" "$cli"
map_expect_saved "$map" "$work/source" "$work/original.w3x" "$wine" "$unpack"
echo "PASS: under Wine an entry built in red was put back and saved; every other file is as it was"
