#!/usr/bin/env bash
# Frame pacing of the engine's frame loop (bench/FrameLoopBench.cpp: a few hundred quads and
# a row of buttons with sliding highlights) in a window under Xvfb, which has no vertical
# sync: 10 s with no input, 10 s with no input but the editor's two preview canvases shown
# (and again with them as plain raw images, compared by their bytes), then 10 s with the
# pointer sweeping across the buttons. Prints the loop's frames a second
# (fps, and as the engine counts them), the frames drawn a second (the others showed nothing
# new and were not drawn), the share of frames drawn while a highlight slides and the
# longest time between two of them (smooth: a period, 16.7 ms at 60 Hz), the longest
# frame after start-up, the slides the pointer started, the CPU the program used (all its
# threads, the software OpenGL driver's included) over the whole run and from the first
# second on (start-up draws its first frames), and the CPU of the X server. Targets: idle at
# most 62 frames a second and 2% of one core.
#
# With --editor, the editor itself (app/frondel), started in a working folder prepared as
# ./scripts/run prepares one, with bench/FramePacingProbe.cpp loaded into it to count its
# frames: 10 s with no input; 10 s with no input after New and Refresh have shown the
# preview pictures (counted from 5 s after the start), and again with the first level
# chosen before Refresh (its page shown); 10 s with the pointer sweeping
# along the row of command buttons. Prints the same figures, the longest time between two
# frames drawn (with the pointer moving, every frame shows it somewhere new) and the frames
# later than one and a half periods, and when the first frame was drawn.
#
# usage: bench/frame-pacing.sh [--program PATH] [--seconds N]
#        bench/frame-pacing.sh --editor [--build DIR] [--seconds N]
#   default program: bench/frame_loop_bench in the build folder (or $FRONDEL_FRAME_LOOP);
#   the editor, its theme and the probe also come from there; the build folder is
#   build/bench unless --build names another. Build them with
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFRONDEL_BENCH=ON
#   cmake --build build/bench --target frame_loop_bench frondel frame_pacing_probe
# Needs Xvfb; the pointer phases need xdotool. Not part of the test command.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PROGRAM="${FRONDEL_FRAME_LOOP:-}"
SECONDS_EACH=10
EDITOR_MODE=""
BUILD="$ROOT/build/bench"

while [ $# -gt 0 ]; do
    case "$1" in
        --program) PROGRAM="$2"; shift 2 ;;
        --seconds) SECONDS_EACH="$2"; shift 2 ;;
        --editor) EDITOR_MODE=1; shift ;;
        --build) BUILD="$(cd "$2" && pwd)"; shift 2 ;;
        -h|--help) sed -n '2,30p' "$0"; exit 0 ;;
        *) echo "error: unknown option $1" >&2; exit 1 ;;
    esac
done
PROGRAM="${PROGRAM:-$BUILD/bench/frame_loop_bench}"
EDITOR="$BUILD/app/frondel"
PROBE="$BUILD/bench/libframe_pacing_probe.so"
if [ -n "$EDITOR_MODE" ]; then
    for file in "$EDITOR" "$PROBE" "$BUILD/Vedivu.raz"; do
        [ -e "$file" ] || { echo "error: no $file (see --help)" >&2; exit 1; }
    done
    command -v xdotool >/dev/null || { echo "error: xdotool not installed" >&2; exit 1; }
else
    [ -x "$PROGRAM" ] || { echo "error: no frame loop program at $PROGRAM (see --help)" >&2; exit 1; }
fi
command -v Xvfb >/dev/null || { echo "error: Xvfb not installed" >&2; exit 1; }

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
MOVER=""
EDITOR_PID=""
WORK=""
cleanup() {
    [ -n "$MOVER" ] && kill "$MOVER" 2>/dev/null || true
    [ -n "$EDITOR_PID" ] && kill "$EDITOR_PID" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
    [ -n "$WORK" ] && rm -rf "$WORK"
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

# The X server's CPU over a time of the given seconds, from its CPU ticks before.
xserver_cpu() {
    awk -v t=$(($(cpu_ticks "$XVFB") - $1)) -v hz="$TICKS" -v s="$2" \
        'BEGIN { printf "%.1f%%", 100 * t / hz / s }'
}

# The editor's working folder, as ./scripts/run prepares it.
prepare_work() {
    WORK="$(mktemp -d)"
    mkdir -p "$WORK/save" "$WORK/svg/params"
    cp "$BUILD/Vedivu.raz" "$ROOT/assets/new.leaf.xml" "$WORK/"
    cp "$ROOT"/assets/examples/*.xml "$WORK/save/" 2>/dev/null || true
}

# The editor's window once it shows (its id), and its origin on the screen in ORIGIN_X/Y.
WINDOW=""
find_window() {
    WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --name '^Frondel v1\.2$' | head -1)
    [ -n "$WINDOW" ] || { echo "error: the editor's window never showed" >&2; exit 1; }
}
# Clicks at a place in the editor's window.
click_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" sleep 0.2 click 1 sleep 0.3
}
# Sweeps the pointer to and fro along the command buttons (New ... Quit), a step every 8 ms
# so that every frame finds it somewhere new, until stopped.
sweep_editor() {
    local steps=()
    for x in $(seq 40 6 660) $(seq 660 -6 40); do
        steps+=(mousemove --window "$WINDOW" "$x" 16 sleep 0.008)
    done
    while true; do xdotool "${steps[@]}"; done
}

# Runs the editor once: idle, previews (New and Refresh, then idle, counted from 5 s on),
# level (New, the first level chosen and Refresh, then idle, counted likewise) or pointer;
# prints the label, its figures and the X server's CPU meanwhile.
run_editor() {
    local label="$1"
    shift
    local out="$WORK/probe.txt" from=1 total="$SECONDS_EACH" before
    rm -f "$out"
    if [ "$1" = previews ] || [ "$1" = level ]; then
        from=5
        total=$(awk -v s="$SECONDS_EACH" 'BEGIN { print s + 5 }')
    fi
    before=$(cpu_ticks "$XVFB")
    (cd "$WORK" && exec env LD_PRELOAD="$PROBE" FRONDEL_PROBE_OUT="$out" \
        FRONDEL_PROBE_SECONDS="$total" FRONDEL_PROBE_FROM="$from" "$EDITOR" >/dev/null 2>&1) &
    EDITOR_PID=$!
    case "$1" in
        previews) find_window; click_at 117 16; click_at 342 16 ;;
        level) find_window; click_at 117 16; click_at 60 104; click_at 342 16 ;;
        pointer) find_window; sweep_editor 2>/dev/null & MOVER=$! ;;
    esac
    local limit=$(awk -v s="$total" 'BEGIN { print int(s * 10) + 300 }')
    for _ in $(seq "$limit"); do
        [ -s "$out" ] && break
        kill -0 "$EDITOR_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$MOVER" ] && { kill "$MOVER" 2>/dev/null || true; wait "$MOVER" 2>/dev/null || true; }
    MOVER=""
    kill "$EDITOR_PID" 2>/dev/null || true
    wait "$EDITOR_PID" 2>/dev/null || true
    EDITOR_PID=""
    [ -s "$out" ] || { echo "error: the editor gave no figures" >&2; exit 1; }
    echo "$label $(cat "$out") xserver-cpu $(xserver_cpu "$before" "$total")"
}

if [ -n "$EDITOR_MODE" ]; then
    prepare_work
    run_editor "editor idle:         " idle
    run_editor "editor idle previews:" previews
    run_editor "editor level chosen: " level
    run_editor "editor pointer moves:" pointer
    exit 0
fi

echo "idle:          $(run)"
echo "idle previews: $(run previews)"
echo "idle raw:      $(run raw-previews)"
if command -v xdotool >/dev/null; then
    sweep 2>/dev/null &
    MOVER=$!
    echo "pointer moves: $(run)"
else
    echo "pointer moves: skipped (xdotool not installed)"
fi
