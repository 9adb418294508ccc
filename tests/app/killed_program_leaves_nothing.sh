#!/usr/bin/env bash
# Starts the program on the offscreen platform with a temporary directory and a configuration
# directory of its own, ends it with SIGTERM and then with SIGKILL once its window is up, and
# fails if anything was left in either directory.
set -euo pipefail
program=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for signal in TERM KILL; do
    mkdir -p "$scratch/$signal/tmp" "$scratch/$signal/config" "$scratch/$signal/runtime"
    chmod 700 "$scratch/$signal/runtime"
    TMPDIR="$scratch/$signal/tmp" XDG_CONFIG_HOME="$scratch/$signal/config" \
        XDG_RUNTIME_DIR="$scratch/$signal/runtime" QT_QPA_PLATFORM=offscreen \
        "$program" &
    pid=$!
    # Long enough for the window to be made and shown, start-up work included.
    sleep 2
    kill -s "$signal" "$pid"
    wait "$pid" || true
    for place in tmp config; do
        left=$(find "$scratch/$signal/$place" -mindepth 1)
        if [[ -n $left ]]; then
            echo "SIG$signal left behind in $place:"
            echo "$left"
            exit 1
        fi
    done
done
echo "nothing left behind"
