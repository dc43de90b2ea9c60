// Frame-based animators: frame starts from the durations, wrapping at the ends of the run
// and the frame events.
#include "DiscreteAnimatorBase.h"

#include "NumberConversion.h"
#include "VXNMain.h"

#include <cmath>

namespace vxn {

// The exact float comparisons work because KeepInRun parks a stopped run on exactly 0 or
// totalDuration - 1. With a total of 300, a forward run standing at 299 starts again from 0.
void DiscreteAnimatorBase::Play() {
    float last = static_cast<float>(totalDuration - 1);
    if (backward && progress == 0.0f)
        progress = last;
    else if (progress == last)
        progress = 0.0f;
    NoteNextChange();
}

void DiscreteAnimatorBase::Process(std::uint32_t elapsed) {
    if (paused)
        return;
    float step = static_cast<float>(elapsed) * speed;
    // MoveTo rather than Goto: after a step, AdvanceAnimators asks for the next change itself when
    // it is watching.
    MoveTo(backward ? progress - step : progress + step);
}

// Writes the progress only at the ends of the run. Inside it the progress keeps its fraction,
// which position has lost, so slow speeds still add up.
void DiscreteAnimatorBase::KeepInRun(int position) {
    int total = totalDuration;
    // Without a run there is nothing to move through (and nothing to divide by).
    if (total <= 0) {
        progress = 0.0f;
        return;
    }
    if (backward && position < 0) {
        if (!looping) {
            progress = 0.0f;
            Pause();
            return;
        }
        // The remainder keeps the sign of position. With a total of 300, -20 becomes 279, and -650
        // is first reduced to -50 and then becomes 249.
        if (position < -total)
            position %= total;
        progress = static_cast<float>(total + position - 1);
    } else if (!backward && position >= total) {
        if (!looping) {
            progress = static_cast<float>(total - 1);
            Pause();
            return;
        }
        progress = static_cast<float>(position % total);
    }
}

// The first frame still holds at its end time, while later ones give way at theirs. With three
// frames of 100 ms, time 100 selects frame 0, 101 frame 1 and 200 frame 2. A later frame of zero
// duration is passed over.
int DiscreteAnimatorBase::SelectFrame(int time) const {
    // A single frame is the common case (most looks stand still): no starts to read.
    if (totalFrames <= 1 || time <= frameStarts[1])
        return 0;
    for (int i = 1; i < totalFrames; ++i)
        if (frameStarts[i + 1] > time)
            return i;
    return totalFrames - 1;
}

// Must agree with SelectFrame, or an idle loop wakes at the wrong time. With three frames of 100
// ms, frame 0 is left upward at 101 and frame 1 at 200; downward the edge of frame 2 is 200 and
// that of frame 1 is 101.
float DiscreteAnimatorBase::FrameEdge(bool upward) const {
    int frame = currentFrame;
    if (upward)
        return static_cast<float>(frame == 0 ? frameStarts[1] + 1 : frameStarts[frame + 1]);
    if (frame == 0)
        return -1.0f;
    return static_cast<float>(frame == 1 ? frameStarts[1] + 1 : frameStarts[frame]);
}

std::optional<std::uint32_t> DiscreteAnimatorBase::NextChange() {
    float velocity = backward ? -speed : speed;
    if (paused || velocity == 0.0f || totalFrames <= 1 || totalDuration <= 0 || IsFinished() ||
        currentFrame < 0 || currentFrame >= totalFrames)
        return std::nullopt;
    bool upward = velocity > 0.0f;
    // Distance and velocity have the same sign, so the quotient is a wait. Downward at speed 1
    // from 250 in a frame starting at 200 it is 50, which the next step raises to 51, because at
    // exactly 200 the frame is still selected.
    float milliseconds = (FrameEdge(upward) - progress) / velocity;
    // Downward, a frame above the first is left only once the progress is below its edge.
    if (!upward && currentFrame > 0 && milliseconds >= 0.0f)
        milliseconds = std::floor(milliseconds) + 1.0f;
    std::uint32_t frameDue = DueAfter(milliseconds);
    std::optional<std::uint32_t> interruption = InterruptionDue(velocity);
    // The signed difference orders the two times correctly even when the 32-bit clock wraps
    // between them.
    if (interruption && static_cast<std::int32_t>(*interruption - frameDue) < 0)
        return interruption;
    return frameDue;
}

bool DiscreteAnimatorBase::CheckFrameInterruption() {
    // Passed means beyond, not on: going forward, an interruption at frame 2 fires once frame 3 is
    // selected. The value -1 passes in neither direction.
    bool passed = backward ? interruptionFrame > currentFrame
                           : interruptionFrame >= 0 && interruptionFrame < currentFrame;
    if (!passed)
        return true;
    // Cleared before firing: a handler may arm the next interruption frame, and one that
    // steps the animator cannot fire this one again.
    interruptionFrame = -1;
    return Survives([this] { frameinterrupted.Fire(empty_event_params{}); });
}

void DiscreteAnimatorBase::ProgressChanged(int position) {
    KeepInRun(position);
    // Reads the progress again instead of position, since KeepInRun may just have wrapped or
    // stopped it.
    int selected = SelectFrame(TruncateToInt(progress));
    if (selected != currentFrame) {
        frame_change_event_params change{currentFrame, selected};
        // Fired before currentFrame is updated: a handler that asks GetCurrentFrame gets the old
        // frame and finds the new one in the event. It may also destroy the animator, after which
        // no member may be touched.
        if (!Survives([this, change] { framechanged.Fire(change); }))
            return;
        currentFrame = selected;
    }
    if (CheckFrameInterruption())
        FrameChanged(currentFrame);
}

bool DiscreteAnimatorBase::IsFinished() {
    if (looping)
        return false;
    // Decided by the frame, not the progress: a forward run without looping counts as finished as
    // soon as its last frame is selected, and Progress then no longer steps it.
    return backward ? currentFrame == 0 : currentFrame == totalFrames - 1;
}

void DiscreteAnimatorBase::GotoFrame(int index) {
    if (index >= 0 && index < totalFrames)
        Goto(static_cast<float>(frameStarts[index]));
}

void DiscreteAnimatorBase::SetLoop(bool loop) {
    looping = loop;
    NoteNextChange();
}

void DiscreteAnimatorBase::SetInterruptFrame(int index) {
    interruptionFrame = index;
}

void DiscreteAnimatorBase::Reverse() {
    backward = !backward;
    if (currentFrame < 0 || currentFrame >= totalFrames)
        return;
    float start = static_cast<float>(frameStarts[currentFrame]);
    float duration = static_cast<float>(frameDurations[currentFrame]);
    // Mirrors within the frame, so the time left in it stays the same: in a frame from 100 to 200,
    // a progress of 130 going forward becomes 170 going backward, with 70 ms left either way.
    progress = start + duration - (progress - start);
    NoteNextChange();
}

void DiscreteAnimatorBase::Forward() {
    if (backward && progress == static_cast<float>(totalDuration - 1))
        progress = 0.0f;
    backward = false;
    NoteNextChange();
}

void DiscreteAnimatorBase::Backward() {
    if (!backward && progress == 0.0f)
        progress = static_cast<float>(totalDuration - 1);
    backward = true;
    NoteNextChange();
}

bool DiscreteAnimatorBase::IsLooping() {
    return looping;
}

bool DiscreteAnimatorBase::IsBackward() {
    return backward;
}

int DiscreteAnimatorBase::GetCurrentFrame() {
    return currentFrame;
}

void DiscreteAnimatorBase::FrameChanged(int) {}

void DiscreteAnimatorBase::SetTotalFrames(int count) {
    if (count < 1) {
        // Nothing to divide the run into: say so and keep the frames there are.
        if (VXNMain* main = VXNMain::Instance())
            main->System().ShowMessageBox("Empty total frames requested!", "Discreate animation");
        return;
    }
    totalFrames = count;
    // GetDurations is pure virtual here, so this must not run before the derived class is
    // constructed.
    frameDurations = GetDurations();
    // A list that is too short is padded with frames of zero duration, and one that is too long is
    // cut.
    frameDurations.resize(count, 0);
    frameStarts.assign(count + 1, 0);
    // Running sums: durations 100, 50 and 200 give starts 0, 100, 150 and 350, the last being the
    // total. The average is then 116, as integer division drops the rest.
    for (int i = 0; i < count; ++i)
        frameStarts[i + 1] = frameStarts[i] + frameDurations[i];
    totalDuration = frameStarts[count];
    averageDuration = totalDuration / count;
    // The step can fire events whose handlers destroy the animator, so the registry is told only
    // if it survived.
    if (Survives([this] { Progress(); }))
        NoteNextChange();
}

} // namespace vxn
