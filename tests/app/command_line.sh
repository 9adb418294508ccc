#!/usr/bin/env bash
# The window program's command line, run as a user runs it: --help and --version print and end
# the program with status 0 even with no display to open a window on; anything else that is not
# one of Qt's own options, or a --lang the window does not speak, ends it with status 1 and a
# message.
# Usage: command_line.sh <tintwright executable> <expected version>
set -uo pipefail

program=$1
version=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check <name> <platform> <expected status> <expected stdout or -> <expected stderr or -> <args...>
# An expected text of - means "empty". A program that opens its window instead of ending is
# stopped after 20 seconds and fails with status 124. The platform "none" is xcb with no display at all, where
# opening a window fails at once.
check() {
    local name=$1 platform=$2 status=$3 out=$4 err=$5
    shift 5
    local actual=0
    if [[ $platform == none ]]; then
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" "$@" \
            >"$work/out" 2>"$work/err" || actual=$?
    else
        QT_QPA_PLATFORM=$platform timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" || actual=$?
    fi
    local problem=
    [[ $actual == "$status" ]] || problem+=" status $actual, not $status;"
    # Qt's note about a missing runtime folder is the test machine's, not the program's.
    cp "$work/out" "$work/out.own"
    grep -v '^QStandardPaths: ' "$work/err" >"$work/err.own"
    local stream expected
    for stream in out err; do
        [[ $stream == out ]] && expected=$out || expected=$err
        if [[ $expected == - ]]; then
            [[ ! -s $work/$stream.own ]] || problem+=" std$stream is not empty;"
        elif ! grep -qF -- "$expected" "$work/$stream.own"; then
            problem+=" std$stream lacks '$expected';"
        fi
    done
    if [[ -n $problem ]]; then
        echo "FAIL $name:$problem"
        echo "  stdout: $(cat "$work/out")"
        echo "  stderr: $(cat "$work/err")"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

check version-long        none      0 "Tintwright $version" - --version
check version-short       none      0 "Tintwright $version" - -v
check version-after-qt    none      0 "Tintwright $version" - -platform offscreen --version
check help-long           none      0 "-v, --version"       - --help
check help-short          none      0 "-h, --help"          - -h
check help-wins-over-qt   none      0 "--help-all"          - -reverse --help
check help-describes      none      0 "With no argument it opens its window." - --help
check help-all-lists-qt   offscreen 0 "-platform"           - --help-all
check unknown-option      offscreen 1 - "Unknown option 'bogus'." --bogus
check stray-argument      offscreen 1 - "Tintwright: Unexpected argument 'notes.txt'." notes.txt
check help-names-lang     none      0 "--lang <code>"       - --help
check lang-unknown        offscreen 1 - "Tintwright: Unknown language 'xx'; known:" --lang xx
check lang-without-code   offscreen 1 - "Missing value after '--lang'." --lang

# The version on its own line and nothing else, as scripts read it.
if [[ $(env -u DISPLAY "$program" --version) != "Tintwright $version" ]]; then
    echo "FAIL version-alone: the output is more than 'Tintwright $version'"
    failures=$((failures + 1))
fi

exit $((failures > 0))
