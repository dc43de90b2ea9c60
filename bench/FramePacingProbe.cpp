// Frame figures of a whole program that cannot print them itself (the editor), loaded into
// it with LD_PRELOAD by frame-pacing.sh: it counts the frame loop's turns by the one call
// each Render makes to ask whether the window shows (SDL_GetWindowFlags), the frames drawn
// by their buffer swaps, and the CPU the process used, over the whole run and from
// FRONDEL_PROBE_FROM seconds on (default 1: after start-up). After FRONDEL_PROBE_SECONDS
// from the start of the process it writes one line of figures, in FrameLoopBench's words,
// to the file FRONDEL_PROBE_OUT; the script then ends the program. Not a test.
#include "ProcessCpu.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

struct SDL_Window;

namespace {

constexpr double LateGap = 0.025;

using Clock = std::chrono::steady_clock;

struct Probe {
    Probe() {
        const char* seconds = std::getenv("FRONDEL_PROBE_SECONDS");
        runFor = seconds ? std::atof(seconds) : 10.0;
        const char* from = std::getenv("FRONDEL_PROBE_FROM");
        settleTime = from ? std::atof(from) : 1.0;
        output = std::getenv("FRONDEL_PROBE_OUT");
    }

    double Now() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

    void Frame() {
        ++frames;
        double now = Now();
        if (cpuSettled < 0.0 && now >= settleTime) {
            cpuSettled = ProcessCpuSeconds();
            settledAt = now;
            framesSettled = frames;
            drawnSettled = drawn;
        }
        if (now >= runFor && !written)
            Write(now);
    }

    void Swapped() {
        ++drawn;
        double now = Now();
        if (drawn == 1) {
            firstDrawAt = now;
            firstDrawCpu = ProcessCpuSeconds();
        }
        // Gaps between frames drawn after start-up: the longest, and those longer than
        // one and a half periods at 60 Hz (a frame late).
        if (lastSwap >= settleTime) {
            longestGap = std::max(longestGap, now - lastSwap);
            late += now - lastSwap > LateGap ? 1 : 0;
        }
        lastSwap = now;
    }

    void Write(double now) {
        written = true;
        std::FILE* file = output ? std::fopen(output, "w") : stderr;
        if (!file)
            return;
        double cpu = ProcessCpuSeconds();
        double settled = now - settledAt;
        std::fprintf(
            file,
            "frames %ld seconds %.2f settled-from-s %.1f fps %.1f drawn-fps %.1f settled-fps %.1f "
            "settled-drawn-fps %.1f longest-gap-ms %.1f late-frames %ld first-draw-s %.2f "
            "first-draw-cpu-s %.2f cpu %.1f%% settled-cpu %.1f%%\n",
            frames, now, settledAt, frames / now, drawn / now, (frames - framesSettled) / settled,
            (drawn - drawnSettled) / settled, 1000.0 * longestGap, late, firstDrawAt, firstDrawCpu,
            100.0 * cpu / now, 100.0 * (cpu - cpuSettled) / settled);
        if (file != stderr)
            std::fclose(file);
    }

    Clock::time_point start = Clock::now();
    double runFor = 10.0;
    // When the second count of the figures begins.
    double settleTime = 1.0;
    const char* output = nullptr;
    bool written = false;
    long frames = 0;
    long drawn = 0;
    double lastSwap = 0.0;
    double longestGap = 0.0;
    long late = 0;
    double firstDrawAt = 0.0;
    double firstDrawCpu = 0.0;
    double settledAt = 0.0;
    double cpuSettled = -1.0;
    long framesSettled = 0;
    long drawnSettled = 0;
};

Probe& TheProbe() {
    static Probe probe;
    return probe;
}

// Made when the library is loaded, so that the clock starts with the process.
[[maybe_unused]] const Probe& started = TheProbe();

template <class Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" std::uint32_t SDL_GetWindowFlags(SDL_Window* window) {
    static auto next = Next<std::uint32_t (*)(SDL_Window*)>("SDL_GetWindowFlags");
    TheProbe().Frame();
    return next(window);
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto next = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    next(window);
    TheProbe().Swapped();
}
