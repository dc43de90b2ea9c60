#!/usr/bin/env bash
# PNG encoding: the settings frondel-render uses against a baseline build (the settings before).
# 1. Whole-process time and PNG bytes of writing the export picture, the preview and the
#    outline of each leaf, this build next to the baseline (hyperfine).
# 2. png_bench's sweep of zlib levels, row filters and strategies on those pictures drawn at
#    scales 1, 4 and 8 (decoded once, encoded with each setting; time and bytes per scale).
#
# usage: bench/png-encoding.sh --baseline PATH [--render PATH] [--bench PATH] [--runs N]
#                              [--scale K] [LEAF...]
#   default leaves: assets/new.leaf.xml, assets/examples/*.xml and bench/dense.leaf.xml
#   default program: build/release/tools/frondel-render; bench: build/bench/bench/png_bench
#   --scale: the scale of part 1 (default 1)
# Needs hyperfine. Ratios are this build over the baseline; below 1 is better.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RENDER="$ROOT/build/release/tools/frondel-render"
BENCH="$ROOT/build/bench/bench/png_bench"
BASELINE=""
RUNS=20
SCALE=1
LEAVES=()

while [ $# -gt 0 ]; do
    case "$1" in
        --baseline) BASELINE="$2"; shift 2 ;;
        --render) RENDER="$2"; shift 2 ;;
        --bench) BENCH="$2"; shift 2 ;;
        --runs) RUNS="$2"; shift 2 ;;
        --scale) SCALE="$2"; shift 2 ;;
        -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
        *) LEAVES+=("$1"); shift ;;
    esac
done
if [ ${#LEAVES[@]} -eq 0 ]; then
    for f in "$ROOT/assets/new.leaf.xml" "$ROOT/assets/examples/"*.xml "$ROOT/bench/dense.leaf.xml"; do
        [ -f "$f" ] && LEAVES+=("$f")
    done
fi
command -v hyperfine >/dev/null || { echo "error: hyperfine not installed" >&2; exit 1; }
for p in "$RENDER" "$BASELINE"; do
    [ -x "$p" ] || { echo "error: no program at '$p' (give --baseline PATH)" >&2; exit 1; }
done

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# The command line of a program writing the three pictures of a leaf, names starting with $2.
pictures() { echo "$1 --seed 1 --scale $3 --png $2-e.png --preview $2-p.png --outline $2-o.png $4"; }
bytes() { cat "$1"/*.png | wc -c; }

echo "1. whole process at scale $SCALE"
printf '%-22s %10s %10s %7s %10s %10s %7s\n' leaf "base ms" "this ms" ratio "base B" "this B" ratio
for leaf in "${LEAVES[@]}"; do
    rm -rf "$OUT/base" "$OUT/this"
    mkdir -p "$OUT/base" "$OUT/this"
    hyperfine --style none --warmup 2 --runs "$RUNS" --export-csv "$OUT/h.csv" \
        "$(pictures "$BASELINE" "$OUT/base/x" "$SCALE" "$leaf")" \
        "$(pictures "$RENDER" "$OUT/this/x" "$SCALE" "$leaf")" >/dev/null 2>&1
    read -r base this < <(awk -F, 'NR > 1 { printf "%s ", $2 * 1000 } END { print "" }' "$OUT/h.csv")
    bb=$(bytes "$OUT/base") tb=$(bytes "$OUT/this")
    printf '%-22s %10.2f %10.2f %7.3f %10d %10d %7.3f\n' "$(basename "$leaf")" "$base" "$this" \
        "$(echo "$this / $base" | bc -l)" "$bb" "$tb" "$(echo "$tb / $bb" | bc -l)"
done

[ -x "$BENCH" ] || { echo "no png_bench at $BENCH (configure with -DFRONDEL_BENCH=ON)"; exit 0; }
echo
echo "2. png_bench: encoding the pictures of all these leaves, per scale (FILTER/LEVEL/STRATEGY)"
mkdir -p "$OUT/pictures"
for leaf in "${LEAVES[@]}"; do
    name=$(basename "$leaf" .xml | tr -d .-)
    for scale in 1 4 8; do
        $(pictures "$BASELINE" "$OUT/pictures/s$scale-$name" "$scale" "$leaf")
    done
done
"$BENCH" --benchmark_min_time=0.2 "$OUT/pictures" 2>/dev/null | grep '^s[0-9]' | sed -E 's/ +/ /g'
