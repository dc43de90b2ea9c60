// Animator clock, pause and interruption rules, and the registry stepped every frame.
#include "AnimatorBase.h"

#include "NumberConversion.h"
#include "VXNMain.h"

#include <algorithm>
#include <cmath>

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

// The earliest next change the registry knows of; none while every animator stands still.
std::optional<std::uint32_t> earliestChange;

void KeepEarliest(std::optional<std::uint32_t> at) {
    if (at && (!earliestChange || static_cast<std::int32_t>(*at - *earliestChange) < 0))
        earliestChange = at;
}

// Whole milliseconds, rounded up, for a wait in the future; far ones are all the same.
std::uint32_t WholeMilliseconds(float milliseconds) {
    if (!(milliseconds > 0.0f))
        return 0;
    return static_cast<std::uint32_t>(std::ceil(std::min(milliseconds, 1.0e9f)));
}

} // namespace

void AdvanceAnimators(bool watchChanges) {
    earliestChange.reset();
    // A local index: a step may create or destroy animators.
    PointerCollection<AnimatorBase>& animators = Animators();
    for (int slot = 0; slot < animators.End(); ++slot) {
        if (const AnimatorBase* ahead = animators.Slot(slot + FetchAhead))
            FetchEarly(ahead);
        AnimatorBase* animator = animators.Slot(slot);
        if (!animator)
            continue;
        animator->Progress();
        // Asked while it is at hand; the step may have destroyed it, or given its slot on.
        if (watchChanges)
            if (AnimatorBase* live = animators.Slot(slot))
                KeepEarliest(live->NextChange());
    }
}

std::uint32_t TimeToNextAnimatorChange(std::uint32_t now, std::uint32_t limit) {
    // Before now, no step has come since it was found (the animators are not stepped):
    // it tells nothing.
    std::int32_t due = earliestChange ? static_cast<std::int32_t>(*earliestChange - now) : -1;
    if (due < 0)
        return limit;
    return std::min(limit, static_cast<std::uint32_t>(due));
}

AnimatorBase::AnimatorBase()
    : lastTick(FrameTime()), pauseTime(lastTick), registrySlot(Animators().Add(this)) {}

AnimatorBase::~AnimatorBase() {
    Animators().EmptySlot(registrySlot);
}

void AnimatorBase::Play() {
    lastTick = FrameTime();
    paused = false;
    NoteNextChange();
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
    if (MoveTo(position))
        NoteNextChange();
}

bool AnimatorBase::MoveTo(float position) {
    progress = position;
    if (!Survives([this, position] { ProgressChanged(TruncateToInt(position)); }))
        return false;
    if (!paused && !CheckInterruption())
        return false;
    return Survives([this] { CheckFinished(); });
}

void AnimatorBase::SetSpeed(float value) {
    speed = value;
    NoteNextChange();
}

std::optional<std::uint32_t> AnimatorBase::NextChange() {
    if (paused || speed == 0.0f || IsFinished())
        return std::nullopt;
    return lastTick;
}

std::uint32_t AnimatorBase::DueAfter(float milliseconds) const {
    return lastTick + WholeMilliseconds(milliseconds);
}

std::optional<std::uint32_t> AnimatorBase::InterruptionDue(float velocity) const {
    if (interruptionTime <= 0 || velocity <= 0.0f)
        return std::nullopt;
    // It fires once the progress is beyond the time, not at it.
    float milliseconds = (static_cast<float>(interruptionTime) - progress) / velocity;
    return DueAfter(milliseconds < 0.0f ? 0.0f : std::floor(milliseconds) + 1.0f);
}

void AnimatorBase::NoteNextChange() {
    KeepEarliest(NextChange());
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
