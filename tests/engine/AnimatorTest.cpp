// Animators stepped by the main object's frames: frame selection, looping and direction,
// speed, both interruption rules, the refusal of an empty frame count and when an animator's
// next change is due.
#include "DiscreteAnimatorBase.h"
#include "EngineInputFixture.h"

namespace {

using vxn::AnimatorBase;
using vxn::DiscreteAnimatorBase;

// A discrete animator over fixed durations that records the frame hook.
class FrameStrip : public DiscreteAnimatorBase {
public:
    // Both vectors exist before the body runs, so SetTotalFrames reaches these overrides with the
    // durations in place. It already steps the strip once, which leaves frame 0 in hooked.
    explicit FrameStrip(std::vector<int> frames, bool loop = true) : durations(std::move(frames)) {
        SetLoop(loop);
        SetTotalFrames(static_cast<int>(durations.size()));
    }
    std::vector<int> GetDurations() override { return durations; }
    void FrameChanged(int frame) override { hooked.push_back(frame); }

    std::vector<int> durations;
    std::vector<int> hooked;
};

// What the handlers record. They get a pointer to it inside their Any, so it has to live as long
// as frames are run on the strip.
struct Counts {
    int finished = 0;
    int interrupted = 0;
    std::vector<int> interruptedAtFrame;
    std::vector<std::pair<int, int>> changes;
};

void CountFinished(empty_event_params, AnimatorBase&, Any data, std::string) {
    ++data.As<Counts*>()->finished;
}
void CountInterrupted(empty_event_params, AnimatorBase&, Any data, std::string) {
    ++data.As<Counts*>()->interrupted;
}
// Notes the frame the strip stands on when the event comes, which is the one it has moved to, not
// the one that was armed.
void RecordFrameInterrupted(empty_event_params, DiscreteAnimatorBase& source, Any data,
                            std::string) {
    data.As<Counts*>()->interruptedAtFrame.push_back(source.GetCurrentFrame());
}
void RecordChange(vxn::frame_change_event_params params, DiscreteAnimatorBase&, Any data,
                  std::string) {
    data.As<Counts*>()->changes.emplace_back(params.previous, params.current);
}

// Registers after the strip is built, so the step made by its constructor is missing from changes;
// the first pair seen is {0, 1}.
void Watch(FrameStrip& strip, Counts& counts) {
    strip.Finished.Register(CountFinished, Any::Of(&counts));
    strip.Interrupted.Register(CountInterrupted, Any::Of(&counts));
    strip.frameinterrupted.Register(RecordFrameInterrupted, Any::Of(&counts));
    strip.framechanged.Register(RecordChange, Any::Of(&counts));
}

using AnimatorTest = inputtest::EngineFixture;

struct SelectionCase {
    bool loop;
    float position;
    int frame;
    float progress;
    bool paused;
};

// The first frame takes in its end: 100 is still frame 0, while 200 is already frame 2. A looping
// strip drops whole rounds of 400, so 450 becomes 50 and 1199.7 ends at 399. A strip played once
// is held at 399 and paused from 400 on.
TEST_F(AnimatorTest, GotoSelectsTheFrameAndWrapsOrStopsAtTheEnd) {
    const SelectionCase cases[] = {
        {true, 0, 0, 0, false},     {true, 100, 0, 100, false}, {true, 101, 1, 101, false},
        {true, 150, 1, 150, false}, {true, 200, 2, 200, false}, {true, 399, 2, 399, false},
        {true, 450, 0, 50, false},  {true, 800, 0, 0, false},   {true, 1199.7f, 2, 399, false},
        {false, 450, 2, 399, true}, {false, 400, 2, 399, true}, {false, 150, 1, 150, false},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "looping " : "once ") << c.position);
        FrameStrip strip({100, 100, 200}, c.loop);
        strip.Goto(c.position);
        EXPECT_EQ(strip.GetCurrentFrame(), c.frame);
        EXPECT_FLOAT_EQ(strip.progress, c.progress);
        EXPECT_EQ(strip.paused, c.paused);
        // Finished needs both: a looping strip on its last frame is not finished, nor is one
        // played once that stands at 150.
        EXPECT_EQ(strip.IsFinished(), !c.loop && c.frame == 2);
        // The list cannot be empty here, since building the strip has already called the hook.
        EXPECT_EQ(strip.hooked.back(), c.frame);
    }
}

// The starts hold one entry more than there are frames, closed by the total of 400, so the end of
// frame i is entry i + 1. The average is an integer division: 400 / 3 gives 133.
TEST_F(AnimatorTest, SetTotalFramesLaysOutTheFrames) {
    FrameStrip strip({100, 100, 200});
    EXPECT_EQ(strip.totalFrames, 3);
    EXPECT_EQ(strip.totalDuration, 400);
    EXPECT_EQ(strip.averageDuration, 133);
    EXPECT_EQ(strip.frameStarts, (std::vector<int>{0, 100, 200, 400}));
    EXPECT_EQ(strip.hooked, std::vector<int>{0}) << "stepped once";
}

// At 450 ms the strip is 50 ms into its second round. The wrap is reported like any other change,
// as {2, 0}, and does not count as finishing.
TEST_F(AnimatorTest, LoopingStripRunsRoundWithTheFrames) {
    FrameStrip strip({100, 100, 200});
    Counts counts;
    Watch(strip, counts);
    RunUntil(450);
    EXPECT_EQ(strip.GetCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(strip.progress, 50);
    EXPECT_EQ(counts.changes, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(counts.finished, 0);
}

// The step lengths cover many small frames as well as one of 450 ms that leaps over the whole
// strip. Frames go on long after the end at 400 ms, so a Finished raised on each of them would be
// counted.
TEST_F(AnimatorTest, StripPlayedOnceFinishesOnceOnTheLastFrame) {
    for (std::uint32_t step : {10u, 50u, 450u}) {
        SCOPED_TRACE(step);
        FrameStrip strip({100, 100, 200}, false);
        Counts counts;
        Watch(strip, counts);
        // RunUntil takes a point on the fixture's clock, which runs on from case to case, so the
        // end is counted from Elapsed().
        RunUntil(Elapsed() + 900, step);
        EXPECT_EQ(strip.GetCurrentFrame(), 2);
        EXPECT_TRUE(strip.IsFinished());
        EXPECT_EQ(counts.finished, 1);
    }
}

// The progress is cut from 450 to 399, one below the total, so that it still lies inside the last
// frame. The pause is stamped with the time of the frame that found the end.
TEST_F(AnimatorTest, OneStepPastTheEndStopsAtTheLastMillisecondPaused) {
    FrameStrip strip({100, 100, 200}, false);
    Frame(450);
    EXPECT_FLOAT_EQ(strip.progress, 399);
    EXPECT_TRUE(strip.paused);
    EXPECT_EQ(strip.pauseTime, main->CurrentTime);
}

// In the double speed test wall is a time on the clock; in the backward test it is the length of a
// single Process step.
struct SpeedCase {
    std::uint32_t wall;
    int frame;
    float progress;
};

// Progress is wall time times speed: 75 ms give 150, and 210 ms give 420, which wraps to 20. Steps
// of 5 ms are needed to land on 75 exactly.
TEST_F(AnimatorTest, DoubleSpeedRunsTheStripInHalfTheTime) {
    const SpeedCase cases[] = {{50, 0, 100}, {75, 1, 150}, {150, 2, 300}, {210, 0, 20}};
    FrameStrip strip({100, 100, 200});
    strip.SetSpeed(2.0f);
    for (const SpeedCase& c : cases) {
        RunUntil(c.wall, 5);
        EXPECT_EQ(strip.GetCurrentFrame(), c.frame) << c.wall;
        EXPECT_FLOAT_EQ(strip.progress, c.progress) << c.wall;
    }
}

struct InterruptCase {
    bool backward;
    std::vector<int> firedAt;
};

// Arming frame 2 fires when the strip leaves it, so running forward the event finds frame 3 and
// running backward frame 1. In 1300 ms the 500 ms strip leaves frame 2 more than once, yet a
// single event is expected because the first one resets interruptionFrame to -1.
TEST_F(AnimatorTest, InterruptionFrameFiresOnceWhenPassedThenClears) {
    const InterruptCase cases[] = {{false, {3}}, {true, {1}}};
    for (const InterruptCase& c : cases) {
        SCOPED_TRACE(c.backward ? "backward" : "forward");
        FrameStrip strip({100, 100, 100, 100, 100});
        // Comes before Watch, so the jump from 0 to the end is not among the recorded events.
        if (c.backward)
            strip.Backward();
        strip.SetInterruptFrame(2);
        Counts counts;
        Watch(strip, counts);
        RunUntil(Elapsed() + 1300);
        EXPECT_EQ(counts.interruptedAtFrame, c.firedAt);
        EXPECT_EQ(strip.interruptionFrame, -1);
        EXPECT_FALSE(strip.paused);
    }
}

// Arms the frame it stands on (up to frame 3), so the next frame interrupts again.
void RearmHere(empty_event_params, DiscreteAnimatorBase& source, Any data, std::string) {
    data.As<Counts*>()->interruptedAtFrame.push_back(source.GetCurrentFrame());
    // Frames 1, 2 and 3 are armed again; at frame 4 nothing is, which lets the chain end and
    // leaves interruptionFrame at -1.
    if (source.GetCurrentFrame() < 4)
        source.SetInterruptFrame(source.GetCurrentFrame());
}

// Leaving frame 0 fires at 1, whose handler arms 1, and so on up to 4. This works out only if a
// frame armed inside the handler is not wiped when the handler returns. The strip does not loop,
// so no second round can add entries.
TEST_F(AnimatorTest, FrameInterruptedHandlerMayArmTheNextInterruption) {
    FrameStrip strip({100, 100, 100, 100, 100, 100}, false);
    strip.SetInterruptFrame(0);
    Counts counts;
    strip.frameinterrupted.Register(RearmHere, Any::Of(&counts));
    RunUntil(700);
    EXPECT_EQ(counts.interruptedAtFrame, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(strip.interruptionFrame, -1);
}

// The pause comes on the first frame found past 150, and progress stays at the 160 reached there
// instead of being pulled back. Resetting interruptionTime to -1 is what makes it a one-time stop.
TEST_F(AnimatorTest, InterruptionTimePausesOnceAndFiresInterrupted) {
    FrameStrip strip({100, 100, 200});
    strip.interruptionTime = 150;
    Counts counts;
    Watch(strip, counts);
    RunUntil(300);
    EXPECT_EQ(counts.interrupted, 1);
    EXPECT_TRUE(strip.paused);
    EXPECT_EQ(strip.interruptionTime, -1);
    EXPECT_FLOAT_EQ(strip.progress, 160);
}

// A refused count must leave the earlier layout whole: the strip still has three frames and goes
// on running, so at 150 ms it shows frame 1.
TEST_F(AnimatorTest, EmptyFrameCountIsRefusedWithAMessageBox) {
    FrameStrip strip({100, 100, 200});
    strip.SetTotalFrames(0);
    ASSERT_EQ(system->MessageBoxes().size(), 1u);
    EXPECT_EQ(system->MessageBoxes()[0].text, "Empty total frames requested!");
    EXPECT_EQ(system->MessageBoxes()[0].caption, "Discreate animation");
    EXPECT_EQ(strip.totalFrames, 3);
    RunUntil(150);
    EXPECT_EQ(strip.GetCurrentFrame(), 1);
}

// With a total length of 0 there is no round to wrap by and no last millisecond to jump to, so
// neither direction may move the strip off 0.
TEST_F(AnimatorTest, StripOfZeroLengthFramesStaysOnItsFirstFrame) {
    FrameStrip strip({0, 0});
    RunUntil(100);
    strip.Backward();
    RunUntil(200);
    EXPECT_EQ(strip.GetCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(strip.progress, 0);
}

// Going below 0 counts on from the last millisecond, 399, not from 400: from 49 a step of 100
// gives 399 + (49 - 100) = 348. Process is called directly here, so the steps do not depend on the
// main object's clock. Turning forward in mid-strip keeps the position.
TEST_F(AnimatorTest, RunningBackwardWrapsFromTheStartToTheEnd) {
    FrameStrip strip({100, 100, 200});
    strip.Backward();
    EXPECT_FLOAT_EQ(strip.progress, 399) << "backward from the start begins at the end";
    const SpeedCase steps[] = {{100, 2, 299}, {250, 0, 49}, {100, 2, 348}};
    for (const SpeedCase& step : steps) {
        strip.Process(step.wall);
        EXPECT_EQ(strip.GetCurrentFrame(), step.frame);
        EXPECT_FLOAT_EQ(strip.progress, step.progress);
    }
    strip.Forward();
    EXPECT_FALSE(strip.IsBackward());
    EXPECT_FLOAT_EQ(strip.progress, 348);
}

// Frame 1 spans 100 to 200 and 120 lies 20 into it, so the mirrored place is 200 - 20 = 180. The
// time already shown of the frame becomes the time left, and a second Reverse undoes the first.
TEST_F(AnimatorTest, ReverseMirrorsWithinTheCurrentFrame) {
    FrameStrip strip({100, 100, 200});
    strip.Goto(120);
    strip.Reverse();
    EXPECT_TRUE(strip.IsBackward());
    EXPECT_FLOAT_EQ(strip.progress, 180);
    strip.Reverse();
    EXPECT_FALSE(strip.IsBackward());
    EXPECT_FLOAT_EQ(strip.progress, 120);
}

// A change of direction jumps only from the end where the new direction would have nothing left to
// run: backward from 0, forward from 399. Play does the same for a strip that has run out.
TEST_F(AnimatorTest, DirectionChangesAndPlayJumpBetweenTheEnds) {
    FrameStrip strip({100, 100, 200}, false);
    strip.Goto(399);
    strip.Backward();
    EXPECT_FLOAT_EQ(strip.progress, 399) << "only a start at 0 jumps to the end";
    strip.Forward();
    EXPECT_FLOAT_EQ(strip.progress, 0) << "backward at the end restarts forward at 0";

    strip.Goto(399);
    strip.Pause();
    strip.Play();
    EXPECT_FLOAT_EQ(strip.progress, 0);
    EXPECT_TRUE(strip.paused) << "Play of a discrete animator keeps it paused";
    // Set as a field because Backward() would itself jump from 0 to the end; this way the move to
    // 399 is the work of Play.
    strip.backward = true;
    strip.Play();
    EXPECT_FLOAT_EQ(strip.progress, 399);
}

// Holds no expected time: the test finds it by running the strip.
struct DueCase {
    const char* what;
    bool backward;
    float speed;
    float position;
    int interruptionTime;
};

// Compares the forecast of NextChange with what really happens in frames of 1 ms. At double speed
// from 130, frame 2 begins at 200, so the change is due after 70 / 2 = 35 ms. From 0 it takes 101
// ms, as position 100 still shows frame 0. With an interruption set, whichever comes first counts:
// from 120, frame 2 at 200 comes before an interruption at 230.
TEST_F(AnimatorTest, NextChangeIsTheFrameTimeTheFrameOrInterruptionComes) {
    const DueCase cases[] = {
        {"first frame, which takes in its end", false, 1.0f, 0.0f, -1},
        {"first frame's last millisecond", false, 1.0f, 100.0f, -1},
        {"second frame", false, 1.0f, 101.0f, -1},
        {"last frame, wrapping round", false, 1.0f, 250.0f, -1},
        {"double speed", false, 2.0f, 130.0f, -1},
        {"half speed", false, 0.5f, 350.5f, -1},
        {"backward, last frame", true, 1.0f, 250.0f, -1},
        {"backward, second frame", true, 1.0f, 150.0f, -1},
        {"backward, first frame wrapping round", true, 1.0f, 40.0f, -1},
        {"interruption before the frame", false, 1.0f, 120.0f, 150},
        {"interruption after the frame", false, 1.0f, 120.0f, 230},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.what);
        FrameStrip strip({100, 100, 200});
        Counts counts;
        Watch(strip, counts);
        strip.backward = c.backward;
        strip.SetSpeed(c.speed);
        strip.Goto(c.position);
        strip.interruptionTime = c.interruptionTime;
        std::optional<std::uint32_t> due = strip.NextChange();
        ASSERT_TRUE(due);
        // Millisecond frames find the first one that shows the change.
        int frame = strip.GetCurrentFrame();
        std::uint32_t limit = Elapsed() + 1000;
        // Ends on a new frame or on Interrupted, whichever is first. The limit keeps a strip that
        // does not change from looping forever; the time check below then fails.
        while (strip.GetCurrentFrame() == frame && counts.interrupted == 0 && Elapsed() < limit)
            Frame(1);
        EXPECT_EQ(main->CurrentTime, *due);
    }
}

TEST_F(AnimatorTest, AnimatorStandingStillHasNoNextChange) {
    FrameStrip paused({100, 100});
    paused.Pause();
    FrameStrip single({100});
    FrameStrip stopped({100, 100}, false);
    // Standing anywhere in the last frame is enough: played once, the strip has no further frame
    // to change to, even though 150 is short of the end at 200.
    stopped.Goto(150);
    FrameStrip still({100, 100});
    still.SetSpeed(0.0f);
    FrameStrip empty({0, 0});
    const std::pair<const char*, FrameStrip*> strips[] = {
        {"paused", &paused}, {"single frame", &single}, {"played once, at its end", &stopped},
        {"speed 0", &still}, {"frames of no length", &empty}};
    for (const auto& [what, strip] : strips)
        EXPECT_FALSE(strip->NextChange()) << what;
    // Running again, it has one, counted from the current frame time.
    Frame(30);
    // Calls the base version by name, since Play of the discrete animator would leave the strip
    // paused. The 30 ms that passed during the pause do not count: progress is still 0, so frame 1
    // is due 101 ms from now.
    paused.AnimatorBase::Play();
    EXPECT_EQ(paused.NextChange(), main->CurrentTime + 101);
}

// Counts relative to the start, so animators already registered do not matter. The closing Frame
// steps the main object once more after the strip is gone.
TEST_F(AnimatorTest, DestroyedAnimatorsLeaveTheRegistry) {
    int before = vxn::Animators().Count();
    {
        FrameStrip strip({100});
        EXPECT_EQ(vxn::Animators().Count(), before + 1);
    }
    EXPECT_EQ(vxn::Animators().Count(), before);
    Frame();
}

// A strip that one of its own event handlers deletes.
struct OwnedStrip {
    // The sole owner, so the reset in DeleteStrip destroys the strip at once, while its event is
    // still being raised.
    std::unique_ptr<FrameStrip> strip;
    int deletions = 0;
};

// A template because the events differ in their parameter and source types. The source is left
// unnamed and untouched: after the reset it refers to a destroyed strip. The count is kept outside
// the strip and so outlives it.
template <class Params, class Source> void DeleteStrip(Params, Source&, Any data, std::string) {
    auto* owned = data.As<OwnedStrip*>();
    ++owned->deletions;
    owned->strip.reset();
}

struct DeletionCase {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture; they get the strip through the
    // argument.
    void (*arm)(OwnedStrip& owned);
};

// Each case arms the strip so that one event is sure to come within its 400 ms and deletes it from
// inside that event. The animator then has to return through its own step without touching its
// members.
TEST_F(AnimatorTest, AnimatorDeletedByAnyOfItsOwnHandlersStopsSafely) {
    const DeletionCase cases[] = {
        {"framechanged",
         [](OwnedStrip& o) {
             o.strip->framechanged.Register(
                 DeleteStrip<vxn::frame_change_event_params, DiscreteAnimatorBase>, Any::Of(&o));
         }},
        {"frameinterrupted",
         [](OwnedStrip& o) {
             o.strip->SetInterruptFrame(0);
             o.strip->frameinterrupted.Register(
                 DeleteStrip<empty_event_params, DiscreteAnimatorBase>, Any::Of(&o));
         }},
        {"Interrupted",
         [](OwnedStrip& o) {
             o.strip->interruptionTime = 50;
             o.strip->Interrupted.Register(DeleteStrip<empty_event_params, AnimatorBase>,
                                           Any::Of(&o));
         }},
        {"Finished",
         [](OwnedStrip& o) {
             o.strip->SetLoop(false);
             // A looping strip does not raise Finished, so looping has to be off for the handler
             // to be reached.
             o.strip->Finished.Register(DeleteStrip<empty_event_params, AnimatorBase>, Any::Of(&o));
         }},
    };
    for (const DeletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedStrip owned{std::make_unique<FrameStrip>(std::vector<int>{100, 100, 200})};
        c.arm(owned);
        // Runs on past the deletion, so the main object also does frames without the strip. One
        // deletion means the handler was not called a second time.
        RunUntil(Elapsed() + 500);
        EXPECT_EQ(owned.strip, nullptr);
        EXPECT_EQ(owned.deletions, 1);
    }
}

} // namespace
