// Frame pacing: probing the vertical sync by frame times, and waiting for the frame's turn
// when the swap does not, or when there is no swap.
#include "FramePacer.h"

namespace platform {

FramePacer::FramePacer(Clock& clock, int refreshRate, bool syncAccepted)
    : clock(clock), period(1000000 / (refreshRate > 0 ? refreshRate : UnknownRefreshRate)),
      byTime(!syncAccepted) {}

bool FramePacer::TakeTurn(const MessageWait& wait) {
    std::int64_t now = clock.Microseconds();
    if (!started) {
        started = true;
        nextFrame = now;
    }
    if (now < nextFrame) {
        if (!wait(nextFrame - now))
            return false;
        now = nextFrame;
    }
    // An even cadence; a frame later than a whole period starts a new one.
    nextFrame = now - nextFrame > period ? now + period : nextFrame + period;
    return true;
}

void FramePacer::BeforeSwap() {
    if (byTime)
        TakeTurn([this](std::int64_t microseconds) {
            clock.Sleep(microseconds);
            return true;
        });
}

void FramePacer::AfterSwap() {
    if (byTime)
        return;
    std::int64_t now = clock.Microseconds();
    // The swap ended on a refresh: the next one comes a period later.
    started = true;
    nextFrame = now + period;
    Probe(now);
}

void FramePacer::Skip(const MessageWait& wait) {
    // A frame that waited out its turn counts for the probe like a swap that waited.
    if (TakeTurn(wait) && !byTime)
        Probe(clock.Microseconds());
}

void FramePacer::Probe(std::int64_t now) {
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
