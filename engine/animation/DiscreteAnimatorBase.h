// An animator whose progress is divided into frames of given durations, with looping,
// direction and an interruption frame.
#pragma once

#include "AnimatorBase.h"

#include <vector>

namespace vxn {

struct frame_change_event_params {
    int previous = 0;
    int current = 0;
};

class DiscreteAnimatorBase : public AnimatorBase {
public:
    using FrameChain = EventChain<frame_change_event_params, DiscreteAnimatorBase>;
    using PlainChain = EventChain<empty_event_params, DiscreteAnimatorBase>;

    // Restarts at the start of the run when standing at its end; keeps the paused state.
    void Play() override;
    void Process(std::uint32_t elapsed) override;
    // Frame selection: wraps or stops at the ends, then fires the frame events.
    void ProgressChanged(int position) override;
    bool IsFinished() override;
    // When the step reaches the next frame (or the interruption time); none while it stands
    // still or has a single frame.
    std::optional<std::uint32_t> NextChange() override;
    virtual void GotoFrame(int index);
    virtual void SetLoop(bool loop);
    virtual void SetInterruptFrame(int index);
    // Turns round, mirroring the progress within the current frame.
    virtual void Reverse();
    virtual void Forward();
    virtual void Backward();
    virtual bool IsLooping();
    virtual bool IsBackward();
    virtual int GetCurrentFrame();
    // One duration in milliseconds per frame.
    virtual std::vector<int> GetDurations() = 0;
    // Called after every frame selection with the current frame.
    virtual void FrameChanged(int frame);

    // Reads the durations and steps once; a count below 1 is refused with a message box.
    void SetTotalFrames(int count);

    FrameChain framechanged{"framechanged", this};
    PlainChain frameinterrupted{"frameinterrupted", this};
    int totalFrames = 0;
    int totalDuration = 0;
    bool looping = true;
    bool backward = false;
    // Start of each frame, then the total duration.
    std::vector<int> frameStarts;
    std::vector<int> frameDurations;
    int currentFrame = 0;
    int averageDuration = 0;
    // When not below 0, passing this frame fires "frameinterrupted" once.
    int interruptionFrame = -1;

private:
    // Steps 1 to 3 of frame selection: wrap or stop at the ends of the run.
    void KeepInRun(int position);
    int SelectFrame(int time) const;
    // The progress at which frame selection leaves the current frame in the direction of
    // travel: reached upward and to below 0; downward from a later frame, passed.
    float FrameEdge(bool upward) const;
    // Fires "frameinterrupted" when the interruption frame is passed; false when a handler
    // destroyed the animator.
    bool CheckFrameInterruption();
};

} // namespace vxn
