#!/usr/bin/env bash
# Streams a large list of names through tintwright-cli --per-line, in the classic, the compact and
# the HTML form, and compares each with cat of the same output to /dev/null in the same run: wall
# time, throughput of output bytes and peak resident memory (GNU time). A second program, an
# earlier build, is measured in the same rounds when given (after it is checked to write the same
# bytes). A last line writes the classic form through the colour plan and its writer (what every
# other result takes), for the cost of that path against the lines written straight from bytes
# to bytes.
# Usage: cli_stream_bench.sh PROGRAM [INPUT_MB] [PROGRAM_BEFORE] (default 100 MB).
set -euo pipefail
program=$1
input_mb=${2:-100}
before=${3:-}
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

# Each form's output, written once so that cat has it to read.
forms=(classic compact html)
declare -A form_flags=([classic]="" [compact]="--compact" [html]="--html")
# Writes the per-line form FORM of the names with PROGRAM to standard output.
write_form() {
    # shellcheck disable=SC2086 # the flags are one word or none
    "$1" --per-line ${form_flags[$2]} -c red -c blue --file "$work/names.txt"
}
for form in "${forms[@]}"; do
    write_form "$program" "$form" >"$work/$form.txt"
    if [[ -n $before ]] && ! write_form "$before" "$form" | cmp -s - "$work/$form.txt"; then
        echo "the two programs write different $form output" >&2
        exit 1
    fi
done
output_bytes=$(stat -c %s "$work/classic.txt")
cat "$work"/*.txt >/dev/null

report() {
    local name=$1 seconds=$2 rss=$3 bytes=${4:-$output_bytes}
    awk -v n="$name" -v s="$seconds" -v r="$rss" -v b="$bytes" \
        'BEGIN { printf "%-44s %7.2f s %9.0f MB/s %8.1f MB peak RSS\n", n, s, b / s / 1e6, r / 1024 }'
}

ratio() {
    awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-44s %7.2f\n", n, a / (b > 0 ? b : 0.01) }'
}

echo "input $(stat -c %s "$work/names.txt") bytes; output bytes:" \
    "$(for form in "${forms[@]}"; do printf '%s %s ' "$form" "$(stat -c %s "$work/$form.txt")"; done)"
for round in 1 2 3; do
    echo "round $round"
    for form in "${forms[@]}"; do
        bytes=$(stat -c %s "$work/$form.txt")
        flags=${form_flags[$form]}
        read -r cat_s cat_rss < <(measure sh -c "cat '$work/$form.txt' >/dev/null")
        if [[ $form == classic ]]; then
            classic_cat_s=$cat_s
        fi
        read -r cli_s cli_rss < <(measure sh -c \
            "'$program' --per-line $flags -c red -c blue --file '$work/names.txt' >/dev/null")
        report "cat of the $form output (baseline)" "$cat_s" "$cat_rss" "$bytes"
        report "tintwright-cli --per-line ${flags:+$flags }--file" "$cli_s" "$cli_rss" "$bytes"
        if [[ -n $before ]]; then
            read -r old_s old_rss < <(measure sh -c \
                "'$before' --per-line $flags -c red -c blue --file '$work/names.txt' >/dev/null")
            report "the program before, the same" "$old_s" "$old_rss" "$bytes"
        fi
        ratio "$form time ÷ cat:" "$cli_s" "$cat_s"
        if [[ -n $before ]]; then
            ratio "$form time ÷ cat, the program before:" "$old_s" "$cat_s"
        fi
    done
    read -r pipe_s pipe_rss < <(measure sh -c \
        "cat '$work/names.txt' | '$program' --per-line -c red -c blue >/dev/null")
    report "tintwright-cli --per-line (stdin)" "$pipe_s" "$pipe_rss"
    # A byte budget no line reaches sends every line through the plan and its writer.
    read -r plan_s plan_rss < <(measure sh -c \
        "'$program' --per-line --max-bytes 1000000 -c red -c blue --file '$work/names.txt' >/dev/null")
    report "the classic lines through the plan writer" "$plan_s" "$plan_rss"
    ratio "plan writer time ÷ cat:" "$plan_s" "$classic_cat_s"
done
