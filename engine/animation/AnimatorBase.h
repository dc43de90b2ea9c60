// Everything that changes with time: a progress value in milliseconds that the engine
// advances every frame by the elapsed time times a speed.
#pragma once

#include "EventChain.h"
#include "EventParams.h"
#include "PointerCollection.h"
#include "Watchable.h"

#include <cstdint>
#include <optional>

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
    // Frame time at which a step will next change what the animator shows: its last tick
    // while it changes with every step, none while it stands still. An idle frame loop
    // wakes at it, so it must never be late.
    virtual std::optional<std::uint32_t> NextChange();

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
    // Goto without telling the registry of the next change (a step tells it, when asked);
    // false when a handler destroyed the animator.
    bool MoveTo(float position);
    // The frame time the given milliseconds after the last tick, rounded up.
    std::uint32_t DueAfter(float milliseconds) const;
    // When the progress, moving at velocity per millisecond from the last tick, passes the
    // interruption time; none when it never does.
    std::optional<std::uint32_t> InterruptionDue(float velocity) const;
    // After a change made from outside the step (play, a jump, a new speed): the animator's
    // next change may now be sooner than the registry knows.
    void NoteNextChange();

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
// The per-frame step: Progress on every registered animator. Watching, it also finds
// the earliest next change of them all, which an idle frame loop waits for.
void AdvanceAnimators(bool watchChanges = false);
// Milliseconds from now until the earliest animator change the last watching step found,
// or any change made since then, is due; at most limit, and limit when it was due before
// now (no step has come since).
std::uint32_t TimeToNextAnimatorChange(std::uint32_t now, std::uint32_t limit);

} // namespace vxn
