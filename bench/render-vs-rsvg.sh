#!/usr/bin/env bash
# Whole-process time of frondel-render growing each example leaf to SVG and PNG, next to
# rsvg-convert drawing that same SVG to a PNG of the same size (what a user would otherwise run).
#
# usage: bench/render-vs-rsvg.sh [--render PATH] [--runs N] [LEAF_FILE...]
#   default leaves: assets/new.leaf.xml and assets/examples/*.xml; bench/dense.leaf.xml is
#   the dense leaf (about 5000 stems) of the generation benchmark
#   default program: build/release/tools/frondel-render (or $FRONDEL_RENDER)
# Uses hyperfine when it is installed, else a timed loop. Not part of the test command.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RENDER="${FRONDEL_RENDER:-$ROOT/build/release/tools/frondel-render}"
RUNS=20
SEED=1
LEAVES=()

while [ $# -gt 0 ]; do
    case "$1" in
        --render) RENDER="$2"; shift 2 ;;
        --runs) RUNS="$2"; shift 2 ;;
        -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
        *) LEAVES+=("$1"); shift ;;
    esac
done
if [ ${#LEAVES[@]} -eq 0 ]; then
    for f in "$ROOT/assets/new.leaf.xml" "$ROOT/assets/examples/"*.xml; do
        [ -f "$f" ] && LEAVES+=("$f")
    done
fi
[ -x "$RENDER" ] || { echo "error: no frondel-render at $RENDER (build Release first)" >&2; exit 1; }
command -v rsvg-convert >/dev/null || { echo "error: rsvg-convert not installed" >&2; exit 1; }
[ ${#LEAVES[@]} -gt 0 ] || { echo "error: no leaf files found" >&2; exit 1; }

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# Mean wall time of a command in milliseconds.
mean_ms() {
    if command -v hyperfine >/dev/null; then
        hyperfine --style none --warmup 2 --runs "$RUNS" --export-csv "$OUT/h.csv" "$1" >/dev/null
        awk -F, 'NR == 2 { printf "%.2f", $2 * 1000 }' "$OUT/h.csv"
        return
    fi
    bash -c "$1" >/dev/null 2>&1 # warm-up
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < RUNS; i++)); do bash -c "$1" >/dev/null 2>&1; done
    end=$(date +%s%N)
    awk -v ns=$((end - start)) -v n="$RUNS" 'BEGIN { printf "%.2f", ns / n / 1e6 }'
}

tool=$(command -v hyperfine >/dev/null && echo hyperfine || echo "timed loop")
echo "frondel-render: $RENDER"
echo "$(rsvg-convert --version); $RUNS runs each ($tool), seed $SEED, 680x500"
printf '%-28s %16s %16s %8s\n' leaf "frondel-render ms" "rsvg-convert ms" ratio
for leaf in "${LEAVES[@]}"; do
    name="$(basename "$leaf" .xml)"
    render="'$RENDER' --seed $SEED --svg '$OUT/$name.svg' --png '$OUT/$name.png' '$leaf'"
    bash -c "$render" || { echo "error: frondel-render failed on $leaf" >&2; exit 1; }
    rsvg="rsvg-convert -w 680 -h 500 -o '$OUT/$name-rsvg.png' '$OUT/$name.svg'"
    ours=$(mean_ms "$render")
    theirs=$(mean_ms "$rsvg")
    awk -v l="$name" -v a="$ours" -v b="$theirs" \
        'BEGIN { printf "%-28s %16.2f %16.2f %8.2f\n", l, a, b, a / b }'
done
