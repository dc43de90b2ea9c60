// Frame pacing: probing the vertical sync by frame times, and waiting for the frame's turn
// when the swap does not.
#include "FramePacer.h"

namespace platform {

FramePacer::FramePacer(Clock& clock, int refreshRate, bool syncAccepted)
    : clock(clock), period(1000000 / (refreshRate > 0 ? refreshRate : UnknownRefreshRate)),
      byTime(!syncAccepted) {}

void FramePacer::BeforeSwap() {
    if (!byTime)
        return;
    std::int64_t now = clock.Microseconds();
    if (!started) {
        started = true;
        nextFrame = now;
    }
    if (now < nextFrame) {
        clock.Sleep(nextFrame - now);
        now = nextFrame;
    }
    // An even cadence; a frame later than a whole period starts a new one.
    nextFrame = now - nextFrame > period ? now + period : nextFrame + period;
}

void FramePacer::AfterSwap() {
    if (byTime)
        return;
    std::int64_t now = clock.Microseconds();
    if (probed < 0) {
        probeStart = now;
        probed = 0;
        return;
    }
    if (++probed < ProbeFrames)
        return;
    // Waiting swaps put a run of frames at least this far apart (a little slack for a
    // queued frame or two); faster runs mean the swap does not wait.
    if (now - probeStart < ProbeFrames * period * 3 / 4)
        byTime = true;
    probeStart = now;
    probed = 0;
}

} // namespace platform
