// Keeps frames from coming faster than the display refreshes. When the vertical sync works
// the buffer swap waits by itself and the pacer only watches; without it (the driver refused
// the swap interval, or frames measure faster than the refresh) the pacer waits before each
// swap until the frame's turn. A frame that shows nothing new is not swapped at all: the
// pacer then waits for the frame's turn in its place, or until a message arrives.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class FramePacer {
public:
    // A monotonic clock in microseconds and a sleep on it.
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual std::int64_t Microseconds() = 0;
        virtual void Sleep(std::int64_t microseconds) = 0;
    };

    // Waits up to the given time; false when a message cut the wait short.
    using MessageWait = std::function<bool(std::int64_t microseconds)>;

    // Frames measured at a time when deciding whether the swap keeps the pace.
    static constexpr int ProbeFrames = 30;
    static constexpr int UnknownRefreshRate = 60;

    // refreshRate in frames a second; 0 or less when unknown. syncAccepted: the driver took
    // a swap interval of 1.
    FramePacer(Clock& clock, int refreshRate, bool syncAccepted);

    // Waits for the frame's turn when pacing by time.
    void BeforeSwap();
    // Measures whether the swaps alone keep frames at the refresh rate.
    void AfterSwap();
    // In place of a swap: waits for the frame's turn through wait. A wait cut short by a
    // message leaves the turn to the frame that handles the message.
    void Skip(const MessageWait& wait);

    bool PacesByTime() const { return byTime; }
    std::int64_t PeriodMicroseconds() const { return period; }

private:
    // Waits for the frame's turn and takes it; false when the wait was cut short.
    bool TakeTurn(const MessageWait& wait);
    // One more frame ended at now in the vertical-sync probe.
    void Probe(std::int64_t now);

    Clock& clock;
    std::int64_t period;
    bool byTime;
    // Vertical-sync probe: start of the current run of frames and frames in it.
    std::int64_t probeStart = 0;
    int probed = -1;
    // When the next frame may be shown: paced by time, or a period after the last swap
    // that waited for the refresh.
    std::int64_t nextFrame = 0;
    bool started = false;
};

} // namespace platform
