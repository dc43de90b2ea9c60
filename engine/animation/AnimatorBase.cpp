// Animator clock, pause and interruption rules, and the registry stepped every frame.
#include "AnimatorBase.h"

#include "NumberConversion.h"
#include "VXNMain.h"

namespace vxn {

std::uint32_t FrameTime() {
    VXNMain* main = VXNMain::Instance();
    return main ? main->CurrentTime : 0;
}

PointerCollection<AnimatorBase>& Animators() {
    static PointerCollection<AnimatorBase> animators(50, 50);
    return animators;
}

namespace {

// The widgets' looks make thousands of animators, each on its own in memory, and stepping
// them is bound by fetching them: the ones a few slots ahead are asked for early (a hint
// only, which cannot fault), each as far as a look animation reaches.
constexpr int FetchAhead = 4;
constexpr int FetchBytes = 448;

void FetchEarly(const AnimatorBase* animator) {
    const char* bytes = reinterpret_cast<const char*>(animator);
    for (int offset = 0; offset < FetchBytes; offset += 64)
        __builtin_prefetch(bytes + offset);
}

} // namespace

void AdvanceAnimators() {
    // A local index: a step may create or destroy animators.
    PointerCollection<AnimatorBase>& animators = Animators();
    for (int slot = 0; slot < animators.End(); ++slot) {
        if (const AnimatorBase* ahead = animators.Slot(slot + FetchAhead))
            FetchEarly(ahead);
        if (AnimatorBase* animator = animators.Slot(slot))
            animator->Progress();
    }
}

AnimatorBase::AnimatorBase()
    : lastTick(FrameTime()), pauseTime(lastTick), registrySlot(Animators().Add(this)) {}

AnimatorBase::~AnimatorBase() {
    Animators().EmptySlot(registrySlot);
}

void AnimatorBase::Play() {
    lastTick = FrameTime();
    paused = false;
}

void AnimatorBase::Pause() {
    paused = true;
    pauseTime = FrameTime();
}

void AnimatorBase::Progress() {
    if (IsFinished())
        return;
    // The tick moves first: the events the step fires are its last use of this animator.
    std::uint32_t now = FrameTime();
    std::uint32_t elapsed = now - lastTick;
    lastTick = now;
    Process(elapsed);
}

void AnimatorBase::Process(std::uint32_t elapsed) {
    if (!paused) {
        progress += speed * static_cast<float>(elapsed);
        if (!Survives([this] { ProgressChanged(TruncateToInt(progress)); }) || !CheckInterruption())
            return;
    }
    CheckFinished();
}

void AnimatorBase::Goto(float position) {
    progress = position;
    if (!Survives([this, position] { ProgressChanged(TruncateToInt(position)); }))
        return;
    if (!paused && !CheckInterruption())
        return;
    CheckFinished();
}

void AnimatorBase::SetSpeed(float value) {
    speed = value;
}

bool AnimatorBase::CheckInterruption() {
    if (interruptionTime <= 0 || static_cast<float>(interruptionTime) >= progress)
        return true;
    interruptionTime = -1;
    Pause();
    return Survives([this] { Interrupted.Fire(empty_event_params{}); });
}

void AnimatorBase::CheckFinished() {
    if (IsFinished())
        Finished.Fire(empty_event_params{});
}

} // namespace vxn
