#!/usr/bin/env bash
# Frame pacing of the engine's frame loop (bench/FrameLoopBench.cpp: a few hundred quads and
# a row of buttons with sliding highlights) in a window under Xvfb, which has no vertical
# sync: 10 s with no input, 10 s with no input but the editor's two preview canvases shown,
# then 10 s with the pointer sweeping across the buttons. Prints the loop's frames a second
# (fps, and as the engine counts them), the frames drawn a second (the others showed nothing
# new and were not drawn), the share of frames drawn while a highlight slides and the
# longest time between two of them (smooth: a period, 16.7 ms at 60 Hz), the longest
# frame after start-up, the slides the pointer started, the CPU the program used (all its
# threads, the software OpenGL driver's included) over the whole run and from the first
# second on (start-up draws its first frames), and the CPU of the X server. Targets: idle at
# most 62 frames a second and 2% of one core.
#
# usage: bench/frame-pacing.sh [--program PATH] [--seconds N]
#   default program: build/bench/bench/frame_loop_bench (or $FRONDEL_FRAME_LOOP); build it with
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFRONDEL_BENCH=ON
#   cmake --build build/bench --target frame_loop_bench
# Needs Xvfb; the pointer phase needs xdotool. Not part of the test command.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PROGRAM="${FRONDEL_FRAME_LOOP:-$ROOT/build/bench/bench/frame_loop_bench}"
SECONDS_EACH=10

while [ $# -gt 0 ]; do
    case "$1" in
        --program) PROGRAM="$2"; shift 2 ;;
        --seconds) SECONDS_EACH="$2"; shift 2 ;;
        -h|--help) sed -n '2,19p' "$0"; exit 0 ;;
        *) echo "error: unknown option $1" >&2; exit 1 ;;
    esac
done
[ -x "$PROGRAM" ] || { echo "error: no frame loop program at $PROGRAM (see --help)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "error: Xvfb not installed" >&2; exit 1; }

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
MOVER=""
cleanup() {
    [ -n "$MOVER" ] && kill "$MOVER" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

TICKS=$(getconf CLK_TCK)
# CPU time of a process so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Runs the program once, with the scene named (if any); prints its figures and the X
# server's CPU meanwhile.
run() {
    local before after figures
    before=$(cpu_ticks "$XVFB")
    figures=$("$PROGRAM" "$SECONDS_EACH" "$@" | grep '^frames ')
    after=$(cpu_ticks "$XVFB")
    echo "$figures xserver-cpu $(awk -v t=$((after - before)) -v hz="$TICKS" -v s="$SECONDS_EACH" \
        'BEGIN { printf "%.1f%%", 100 * t / hz / s }')"
}

# Sweeps the pointer along both rows of buttons, one step every 16 ms, until stopped.
sweep() {
    local steps=()
    for y in 608 658; do
        for x in $(seq 40 10 1000) $(seq 1000 -10 40); do
            steps+=(mousemove $((25 + x)) $((25 + y)) sleep 0.016)
        done
    done
    while true; do xdotool "${steps[@]}"; done
}

echo "idle:          $(run)"
echo "idle previews: $(run previews)"
if command -v xdotool >/dev/null; then
    sweep 2>/dev/null &
    MOVER=$!
    echo "pointer moves: $(run)"
else
    echo "pointer moves: skipped (xdotool not installed)"
fi
