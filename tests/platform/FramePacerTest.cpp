// Frame pacing on a scripted clock: waiting for the frame's turn when the driver refuses the
// swap interval or its swaps measure faster than the refresh, only watching when the swaps
// wait by themselves, and waiting in place of a swap for frames that show nothing new.
#include "FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using platform::FramePacer;

class ScriptedClock final : public FramePacer::Clock {
public:
    std::int64_t Microseconds() override { return now; }
    void Sleep(std::int64_t microseconds) override {
        sleeps.push_back(microseconds);
        now += microseconds;
    }
    std::int64_t now = 1000000;
    std::vector<std::int64_t> sleeps;
};

// One frame: the loop's own work, then the paced swap, which itself takes swapTime.
std::int64_t Frame(FramePacer& pacer, ScriptedClock& clock, std::int64_t work,
                   std::int64_t swapTime = 0) {
    clock.now += work;
    pacer.BeforeSwap();
    clock.now += swapTime;
    pacer.AfterSwap();
    return clock.now;
}

// A frame that is not swapped: the loop's work, then the wait in place of the swap, which a
// message due at messageAt cuts short.
std::int64_t Skipped(FramePacer& pacer, ScriptedClock& clock, std::int64_t work,
                     std::int64_t messageAt = std::numeric_limits<std::int64_t>::max()) {
    clock.now += work;
    pacer.Skip([&clock, messageAt](std::int64_t microseconds) {
        if (clock.now + microseconds > messageAt) {
            clock.now = std::max(clock.now, messageAt);
            return false;
        }
        clock.now += microseconds;
        return true;
    });
    return clock.now;
}

TEST(FramePacer, RefusedSyncPacesByTimeAtTheRefreshRate) {
    struct Case {
        int refresh;
        std::int64_t period;
    };
    for (Case c : {Case{0, 16666}, Case{-1, 16666}, Case{60, 16666}, Case{75, 13333}}) {
        SCOPED_TRACE(c.refresh);
        ScriptedClock clock;
        FramePacer pacer(clock, c.refresh, false);
        EXPECT_TRUE(pacer.PacesByTime());
        EXPECT_EQ(pacer.PeriodMicroseconds(), c.period);
        std::int64_t first = Frame(pacer, clock, 1000);
        std::int64_t last = first;
        for (int i = 0; i < 120; ++i)
            last = Frame(pacer, clock, 1000);
        EXPECT_EQ(last - first, 120 * c.period);
    }
}

TEST(FramePacer, SwapsThatWaitForTheRefreshAreOnlyWatched) {
    for (std::int64_t work : {1000, 20000}) {
        SCOPED_TRACE(work);
        ScriptedClock clock;
        FramePacer pacer(clock, 60, true);
        // A waiting swap ends on the next refresh after the work.
        for (int i = 0; i < 200; ++i)
            Frame(pacer, clock, work, 16666 - work % 16666);
        EXPECT_FALSE(pacer.PacesByTime());
        EXPECT_TRUE(clock.sleeps.empty());
    }
}

TEST(FramePacer, SwapsFasterThanTheRefreshHandPacingToTheClock) {
    ScriptedClock clock;
    FramePacer pacer(clock, 60, true);
    int frames = 0;
    while (!pacer.PacesByTime() && frames < 100) {
        Frame(pacer, clock, 1000, 50);
        ++frames;
    }
    EXPECT_EQ(frames, FramePacer::ProbeFrames + 1) << "one run of frames decides";
    EXPECT_TRUE(clock.sleeps.empty());
    std::int64_t first = Frame(pacer, clock, 1000, 50);
    std::int64_t last = first;
    for (int i = 0; i < 60; ++i)
        last = Frame(pacer, clock, 1000, 50);
    EXPECT_EQ(last - first, 60 * 16666);
}

TEST(FramePacer, SlowSwapsWithoutSyncKeepTheSyncMode) {
    // Frames slower than the refresh are no sign of a swap that does not wait.
    ScriptedClock clock;
    FramePacer pacer(clock, 60, true);
    for (int i = 0; i < 200; ++i)
        Frame(pacer, clock, 30000);
    EXPECT_FALSE(pacer.PacesByTime());
}

TEST(FramePacer, LateFrameStartsANewCadenceInsteadOfCatchingUp) {
    ScriptedClock clock;
    FramePacer pacer(clock, 60, false);
    Frame(pacer, clock, 1000);
    Frame(pacer, clock, 1000);
    std::int64_t late = Frame(pacer, clock, 50000); // three periods of work
    std::vector<std::int64_t> gaps;
    std::int64_t previous = late;
    for (int i = 0; i < 3; ++i) {
        std::int64_t shown = Frame(pacer, clock, 1000);
        gaps.push_back(shown - previous);
        previous = shown;
    }
    EXPECT_EQ(gaps, (std::vector<std::int64_t>{16666, 16666, 16666}));
}

TEST(FramePacer, SkippedFramesKeepTheCadence) {
    // Vertical sync: a swap ends on the next refresh, a period after the one before.
    for (bool sync : {false, true}) {
        SCOPED_TRACE(sync);
        ScriptedClock clock;
        FramePacer pacer(clock, 60, sync);
        std::int64_t swapTime = sync ? 16666 - 1000 : 0;
        std::vector<std::int64_t> ends{Frame(pacer, clock, 1000, swapTime)};
        for (int i = 0; i < 100; ++i) {
            ends.push_back(Skipped(pacer, clock, 1000));
            ends.push_back(Skipped(pacer, clock, 1000));
            ends.push_back(Frame(pacer, clock, 1000, swapTime));
        }
        for (std::size_t i = 1; i < ends.size(); ++i)
            ASSERT_EQ(ends[i] - ends[i - 1], 16666) << i;
        EXPECT_EQ(pacer.PacesByTime(), !sync);
    }
}

TEST(FramePacer, MessageEndsTheWaitAndLeavesTheTurnToTheNextFrame) {
    ScriptedClock clock;
    FramePacer pacer(clock, 60, false);
    std::int64_t shown = Frame(pacer, clock, 1000);
    EXPECT_EQ(Skipped(pacer, clock, 1000, shown + 5000), shown + 5000);
    // The frame that handles the message is shown at the turn the skipped one waited for.
    EXPECT_EQ(Frame(pacer, clock, 1000), shown + 16666);
    EXPECT_EQ(Frame(pacer, clock, 1000), shown + 2 * 16666);
}

TEST(FramePacer, SyncThatDoesNotWaitIsFoundBetweenSkippedFrames) {
    ScriptedClock clock;
    FramePacer pacer(clock, 60, true);
    int frames = 0;
    while (!pacer.PacesByTime() && frames < 200) {
        Frame(pacer, clock, 1000, 50);
        Skipped(pacer, clock, 1000);
        frames += 2;
    }
    EXPECT_LE(frames, 2 * FramePacer::ProbeFrames + 2);
}

} // namespace
