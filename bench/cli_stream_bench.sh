#!/usr/bin/env bash
# Streams a large list of names through tintwright-cli --per-line, in the classic and the compact
# form, and compares each with cat of the same output to /dev/null in the same run: wall time,
# throughput of output bytes and peak resident memory (GNU time). A last line writes the classic
# form through the colour plan and its writer (what every other result takes), for the cost of
# that path against the lines written straight from bytes to bytes.
# Usage: cli_stream_bench.sh PROGRAM [INPUT_MB] (default 100).
set -euo pipefail
program=$1
input_mb=${2:-100}
gnu_time=/usr/bin/time
if [[ ! -x $gnu_time ]]; then
    echo "GNU time is needed: apt-get install time" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lines of 4 to 24 characters, mostly ASCII with some accents and a character outside the BMP.
python3 - "$work/names.txt" "$input_mb" <<'PY'
import random, sys
path, megabytes = sys.argv[1], int(sys.argv[2])
random.seed(7)
alphabet = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" * 4 + "éüß€😀"
lines = []
for _ in range(20000):
    lines.append("".join(random.choice(alphabet) for _ in range(random.randint(4, 24))))
block = ("\n".join(lines) + "\n").encode()
with open(path, "wb") as f:
    for _ in range(megabytes * 1024 * 1024 // len(block) + 1):
        f.write(block)
    f.truncate(megabytes * 1024 * 1024)
PY

# Elapsed seconds and peak RSS in KiB of one command, from GNU time.
measure() {
    "$gnu_time" -f '%e %M' -o "$work/time" "$@"
    cat "$work/time"
}

"$program" --per-line -c red -c blue --file "$work/names.txt" >"$work/out.txt"
"$program" --per-line --compact -c red -c blue --file "$work/names.txt" >"$work/compact.txt"
output_bytes=$(stat -c %s "$work/out.txt")
compact_bytes=$(stat -c %s "$work/compact.txt")
cat "$work/out.txt" "$work/compact.txt" >/dev/null

report() {
    local name=$1 seconds=$2 rss=$3 bytes=${4:-$output_bytes}
    awk -v n="$name" -v s="$seconds" -v r="$rss" -v b="$bytes" \
        'BEGIN { printf "%-40s %7.2f s %9.0f MB/s %8.1f MB peak RSS\n", n, s, b / s / 1e6, r / 1024 }'
}

echo "input $(stat -c %s "$work/names.txt") bytes, output $output_bytes bytes," \
    "compact output $compact_bytes bytes"
for round in 1 2 3; do
    read -r cat_s cat_rss < <(measure sh -c "cat '$work/out.txt' >/dev/null")
    read -r cli_s cli_rss < <(measure sh -c "'$program' --per-line -c red -c blue --file '$work/names.txt' >/dev/null")
    read -r pipe_s pipe_rss < <(measure sh -c "cat '$work/names.txt' | '$program' --per-line -c red -c blue >/dev/null")
    echo "round $round"
    report "cat of the output (baseline)" "$cat_s" "$cat_rss"
    report "tintwright-cli --per-line --file" "$cli_s" "$cli_rss"
    report "tintwright-cli --per-line (stdin)" "$pipe_s" "$pipe_rss"
    awk -v a="$cli_s" -v b="$cat_s" 'BEGIN { printf "time ÷ cat: %.2f\n", a / (b > 0 ? b : 0.01) }'
    read -r ccat_s ccat_rss < <(measure sh -c "cat '$work/compact.txt' >/dev/null")
    read -r compact_s compact_rss < <(measure sh -c "'$program' --per-line --compact -c red -c blue --file '$work/names.txt' >/dev/null")
    report "cat of the compact output (baseline)" "$ccat_s" "$ccat_rss" "$compact_bytes"
    report "tintwright-cli --per-line --compact" "$compact_s" "$compact_rss" "$compact_bytes"
    awk -v a="$compact_s" -v b="$ccat_s" 'BEGIN { printf "compact time ÷ cat: %.2f\n", a / (b > 0 ? b : 0.01) }'
    # A byte budget no line reaches sends every line through the plan and its writer.
    read -r plan_s plan_rss < <(measure sh -c "'$program' --per-line --max-bytes 1000000 -c red -c blue --file '$work/names.txt' >/dev/null")
    report "the same through the plan writer" "$plan_s" "$plan_rss"
    awk -v a="$plan_s" -v b="$cat_s" 'BEGIN { printf "plan writer time ÷ cat: %.2f\n", a / (b > 0 ? b : 0.01) }'
done
