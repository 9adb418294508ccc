#!/usr/bin/env bash
# The accents above capital letters under Wine at 96 dpi: the window program as it starts draws
# "ÜÖÄÅÉ" in its input box exactly as Qt's FreeType font engine draws it, pixel for pixel, and
# that drawing differs from the one of "UOAAE" by the accents. (Qt's default engine on Windows,
# GDI, leaves them out at this size.) The texts arrive by a paste, as X key events reach Wine as
# the keys of its own keyboard layout.
# Usage: windows_accents.sh <tintwright.exe> <wine loader>
set -euo pipefail
program=$1
wine=$2
# shellcheck source=tests/e2e/windows_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows_session.sh"
command -v import >/dev/null || fail "import (imagemagick) is not installed"
command -v compare >/dev/null || fail "compare (imagemagick) is not installed"

# Starts the program with PLATFORM, pastes TEXT into the input box and keeps the box's first
# lines as drawn in OUT.
drawn_input() {
    local platform=$1 text=$2 out=$3
    session_start "$program" "$wine" "$platform"
    click_control 120 2040 8895 1455
    printf '%s' "$text" | xclip -selection clipboard -i
    sleep 0.3
    xdotool key --window "$window" ctrl+v
    sleep 0.8
    local left=$((120 * client_width / 9060)) top=$((2040 * client_height / 6405))
    import -window "$window" -crop "$((client_width / 2))x40+${left}+${top}" +repage "$out"
    session_close
}

drawn_input windows 'ÜÖÄÅÉ' "$work/default.png"
drawn_input windows:fontengine=freetype 'ÜÖÄÅÉ' "$work/freetype.png"
drawn_input windows:fontengine=freetype 'UOAAE' "$work/bare.png"

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
same=$(differing "$work/default.png" "$work/freetype.png")
[[ $same == 0 ]] ||
    fail "the program as it starts draws the accents unlike FreeType: $same pixels differ"
accents=$(differing "$work/freetype.png" "$work/bare.png")
((accents >= 20)) || fail "only $accents pixels tell ÜÖÄÅÉ from UOAAE: the accents are missing"
echo "PASS: the accents of ÜÖÄÅÉ are drawn as FreeType draws them ($accents pixels)"
