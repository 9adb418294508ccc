#!/usr/bin/env bash
# Map Strings in the real program under a real X server: F4 opens the window, the path of an MPQ
# map (under a folder with spaces and non-ASCII letters) pasted into its path field opens it, the
# footman's tooltip goes to the input box, is built in red in the main window, put back and saved;
# the program then closes without asking. tintwright-cli reads the coloured entry back, StormLib
# reads every other file of the archive back as it went in, and the backup is the map as it was.
# Usage: map_strings_save.sh <tintwright> <tintwright-cli> <make_map_fixture> <unpack_map>
# Exits 77 (skipped) only when Xvfb is missing; any other missing tool fails the test.
set -euo pipefail
program=$1
cli=$2
make_fixture=$3
unpack=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/e2e/map_put_back.sh
source "$here/map_put_back.sh"

folder="$work/Mäps with spaces"
map="$folder/Ŝtrings map.w3x"
mkdir -p "$folder"
map_fixture "$work/source" "$map" "$make_fixture"
cp "$map" "$work/original.w3x"

x_session_program "$program"
map_put_back "$map"
x_session_close 10

map_expect_entry "$map" "$cli"
map_expect_saved "$map" "$work/source" "$work/original.w3x" "$unpack"
echo "PASS: an entry built in red was put back and saved; every other file is as it was"
