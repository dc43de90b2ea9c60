#!/usr/bin/env bash
# Whole-process time of frondel-render growing K variants of a leaf with --jobs 1, 2, 4, 8 (and
# the number of cores), with the speed-up over --jobs 1 and the speed-up per job. Also checks
# that every --jobs N run writes the very files --jobs 1 writes.
#
# usage: bench/render-jobs.sh [--render PATH] [--runs N] [--variants K] [--jobs "1 2 4 8"] [LEAF]
#   default leaf: assets/examples/palmate-lobes.xml; default K: 32
#   default program: build/release/tools/frondel-render (or $FRONDEL_RENDER)
# Needs hyperfine. Not part of the test command.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RENDER="${FRONDEL_RENDER:-$ROOT/build/release/tools/frondel-render}"
RUNS=5
VARIANTS=32
JOBS="1 2 4 8 $(nproc)"
LEAF="$ROOT/assets/examples/palmate-lobes.xml"

while [ $# -gt 0 ]; do
    case "$1" in
        --render) RENDER="$2"; shift 2 ;;
        --runs) RUNS="$2"; shift 2 ;;
        --variants) VARIANTS="$2"; shift 2 ;;
        --jobs) JOBS="$2"; shift 2 ;;
        -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
        *) LEAF="$1"; shift ;;
    esac
done
[ -x "$RENDER" ] || { echo "error: no frondel-render at $RENDER (build Release first)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "error: hyperfine not installed" >&2; exit 1; }
[ -f "$LEAF" ] || { echo "error: no leaf file $LEAF" >&2; exit 1; }

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# The command of one run writing into folder $1 with --jobs $2.
command_for() {
    echo "'$RENDER' --seed 1 --variants $VARIANTS --jobs $2 --svg '$1/leaf.svg'" \
         "--png '$1/leaf.png' --preview '$1/fill.png' '$LEAF'"
}

mkdir -p "$OUT/1"
bash -c "$(command_for "$OUT/1" 1)"
echo "frondel-render: $RENDER"
echo "leaf: $LEAF, $VARIANTS variants (SVG, PNG, preview), $RUNS runs each, $(nproc) cores"
printf '%6s %12s %10s %10s\n' jobs "mean ms" speed-up "per job"
base=""
for n in $JOBS; do
    mkdir -p "$OUT/$n"
    cmd="$(command_for "$OUT/$n" "$n")"
    hyperfine --style none --warmup 1 --runs "$RUNS" --export-csv "$OUT/h.csv" "$cmd" >/dev/null
    ms=$(awk -F, 'NR == 2 { printf "%.1f", $2 * 1000 }' "$OUT/h.csv")
    [ -n "$base" ] || base="$ms"
    for f in "$OUT/1"/*; do
        cmp -s "$f" "$OUT/$n/$(basename "$f")" || { echo "error: --jobs $n wrote a different $(basename "$f")" >&2; exit 1; }
    done
    awk -v n="$n" -v ms="$ms" -v base="$base" \
        'BEGIN { printf "%6d %12.1f %10.2f %10.2f\n", n, ms, base / ms, base / ms / n }'
done
echo "every --jobs N run wrote the files of --jobs 1, byte for byte"
