// Everything that changes with time: a progress value in milliseconds that the engine
// advances every frame by the elapsed time times a speed.
#pragma once

#include "EventChain.h"
#include "EventParams.h"
#include "PointerCollection.h"
#include "Watchable.h"

#include <cstdint>

namespace vxn {

class AnimatorBase {
public:
    using Chain = EventChain<empty_event_params, AnimatorBase>;

    // Running from the current frame time; joins the animator registry.
    AnimatorBase();
    // Leaves the registry.
    virtual ~AnimatorBase();
    AnimatorBase(const AnimatorBase&) = delete;
    AnimatorBase& operator=(const AnimatorBase&) = delete;

    virtual void Play();
    virtual void Pause();
    // One step by the time since the last step; nothing once finished.
    virtual void Progress();
    virtual void Process(std::uint32_t elapsed);
    virtual void Goto(float position);
    virtual void SetSpeed(float value);
    // Applies the progress, truncated to whole milliseconds.
    virtual void ProgressChanged(int position) = 0;
    virtual bool IsFinished() = 0;

    Chain Finished{"Finished", this};
    Chain Interrupted{"Interrupted", this};
    std::uint32_t lastTick;
    std::uint32_t pauseTime;
    float progress = 0.0f;
    bool paused = false;
    float speed = 1.0f;
    // When above 0, progress beyond it pauses the animator and fires "Interrupted".
    int interruptionTime = -1;

protected:
    // Runs a call that may fire this animator's events; false when a handler destroyed the
    // animator meanwhile, and then the caller must not touch it any more.
    template <class Call> bool Survives(Call&& call) {
        Watcher watcher(life);
        call();
        return !watcher.Gone();
    }
    // The interruption rule, then the "Finished" check, as every step ends; the first says
    // whether the animator survived its event.
    bool CheckInterruption();
    void CheckFinished();

private:
    Watchable life;
    // Its slot in the registry (entries never move): leaving it needs no search, which
    // with the thousands of look animators would make start-up quadratic.
    int registrySlot;
};

// The current frame time of the main object (0 when there is none).
std::uint32_t FrameTime();

// Every live animator, in construction slots.
PointerCollection<AnimatorBase>& Animators();
// The per-frame step: Progress on every registered animator.
void AdvanceAnimators();

} // namespace vxn
