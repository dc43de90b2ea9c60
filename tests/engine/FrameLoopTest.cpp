// The frame loop on the scripted window system: one message a frame, the frame-rate count,
// interval callbacks and their timing across a wrapping clock, the window chains, and the
// wait instead of drawing while the window cannot be seen.
#include "ScriptedWindowSystem.h"
#include "VXNMain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Message;
using platform::MessageType;
using vxn::IntervalObject;
using vxn::VXNMain;

// Steps a main object through frames at chosen clock values and compares callback logs, frame
// rates and requested waits with numbers worked out by hand. The callbacks are plain functions, so
// they share this one list, which SetUp empties before each test. FrameAt sets the scripted clock,
// pumps messages and runs the before-render work; drawing is separate, and tests that need it call
// Render themselves. The window chains outlive the main objects, so their handlers are registered
// once for the suite.
std::vector<std::string> events;

// Logs the name handed in with the event, which lets one handler serve all three window chains.
void RecordWindowEvent(empty_event_params, Empty&, Any, std::string name) {
    events.push_back(name);
}
void RecordBeforeRender(empty_event_params, VXNMain&, Any, std::string name) {
    events.push_back(name);
}
// The data pointer carries a small number and is not dereferenced; null is logged as "interval 0".
void RecordInterval(IntervalObject*, void* data) {
    events.push_back("interval " + std::to_string(reinterpret_cast<std::uintptr_t>(data)));
}

Message Make(MessageType type, bool active = false) {
    Message m;
    m.type = type;
    m.active = active;
    return m;
}

// The main object here is constructed but not initialized. It owns the window system, so the raw
// system pointer is valid only as long as main lives.
class FrameLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The window chains live for the whole process; register on them once.
        vxn::WindowActivate.Register(RecordWindowEvent);
        vxn::WindowDectivate.Register(RecordWindowEvent);
        vxn::WindowDestroyed.Register(RecordWindowEvent);
    }

    void SetUp() override {
        events.clear();
        Start(5000);
    }

    void Start(std::uint32_t time) {
        // The old object must go first: its destruction leaves Instance() null, which would undo
        // the registration of a new object built before it.
        main.reset();
        auto scripted = std::make_unique<platform::ScriptedWindowSystem>();
        system = scripted.get();
        // The clock is set before construction because the main object takes its first CurrentTime
        // from it, and interval and frame-rate timing start there.
        system->SetTime(time);
        main = std::make_unique<VXNMain>(std::move(scripted));
    }

    // One frame at the given clock value, as the application's loop runs it.
    void FrameAt(std::uint32_t time) {
        system->SetTime(time);
        main->PumpMessages();
        main->RunBeforeRender();
    }

    platform::ScriptedWindowSystem* system = nullptr;
    std::unique_ptr<VXNMain> main;
};

TEST_F(FrameLoopTest, BecomesTheMainObjectWithItsDefaults) {
    EXPECT_EQ(VXNMain::Instance(), main.get());
    EXPECT_EQ(main->CurrentTime, 5000u);
    EXPECT_EQ(main->FPS, 50);
    EXPECT_EQ(main->width, 1000);
    EXPECT_EQ(main->height, 700);
    EXPECT_EQ(main->bitsPerPixel, 32);
    EXPECT_FALSE(main->fullScreen);
    EXPECT_EQ(main->systemName, "Frondel");
    EXPECT_EQ(main->BeforeRender.Name(), "BeforeRender");
    EXPECT_EQ(main->AfterRender.Object(), main.get());
    main.reset();
    EXPECT_EQ(VXNMain::Instance(), nullptr);
}

TEST_F(FrameLoopTest, ThreeQueuedMessagesTakeThreeFrames) {
    system->Post(Make(MessageType::Activate, true));
    system->Post(Make(MessageType::Activate, false));
    system->Post(Make(MessageType::Destroy));
    std::vector<std::size_t> pending;
    for (std::uint32_t t = 5010; t <= 5040; t += 10) {
        FrameAt(t);
        pending.push_back(system->PendingMessages());
    }
    // One message is taken per frame, leaving 2, 1 and 0; the fourth frame finds the queue empty
    // and logs nothing more.
    EXPECT_EQ(pending, (std::vector<std::size_t>{2, 1, 0, 0}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"WindowActivate", "WindowDectivate", "WindowDestroyed"}));
}

TEST_F(FrameLoopTest, WindowProcedureResults) {
    // Erasing the background is claimed (1) and fires nothing; the rest answer 0.
    EXPECT_EQ(main->WindowProcedure(Make(MessageType::EraseBackground)), 1);
    EXPECT_TRUE(events.empty());
    for (MessageType type : {MessageType::KeyDown, MessageType::SysChar, MessageType::ButtonDown,
                             MessageType::VerticalWheel, MessageType::None})
        EXPECT_EQ(main->WindowProcedure(Make(type)), 0);
    EXPECT_EQ(main->WindowProcedure(Make(MessageType::Activate, true)), 0);
    EXPECT_EQ(events, std::vector<std::string>{"WindowActivate"});
}

TEST_F(FrameLoopTest, HundredMillisecondIntervalRunsOnlyAfterMoreThanHundred) {
    IntervalObject* interval =
        main->RegisterInterval(100, reinterpret_cast<void*>(7), RecordInterval);
    EXPECT_EQ(interval->lastRun, 5000u);
    EXPECT_TRUE(interval->enabled);
    struct Step {
        std::uint32_t time;
        bool runs;
    };
    // The elapsed time must exceed 100, and lastRun becomes the time of the frame that ran it, not
    // the time it was due. After the run at 5101, 5201 is exactly 100 later and too early, while
    // 5202 runs. The gap of 198 up to 5400 gives one run, with no catching up.
    const Step steps[] = {{5050, false}, {5100, false}, {5101, true},  {5150, false},
                          {5201, false}, {5202, true},  {5202, false}, {5400, true}};
    for (const Step& step : steps) {
        events.clear();
        FrameAt(step.time);
        EXPECT_EQ(events.size(), step.runs ? 1u : 0u) << step.time;
    }
    EXPECT_EQ(interval->lastRun, 5400u);
}

TEST_F(FrameLoopTest, ZeroIntervalRunsWheneverTheClockMoved) {
    main->RegisterInterval(0, nullptr, RecordInterval);
    FrameAt(5000);
    FrameAt(5001);
    FrameAt(5001);
    FrameAt(5003);
    // Zero still needs more than 0 ms since the last run: 5000 equals the registration time and
    // the second 5001 equals the last run, so only 5001 and 5003 count.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(FrameLoopTest, DisabledIntervalIsSkippedAndKeepsItsLastRun) {
    IntervalObject* interval = main->RegisterInterval(10, nullptr, RecordInterval);
    interval->enabled = false;
    FrameAt(6000);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(interval->lastRun, 5000u);
    interval->enabled = true;
    // Time spent disabled counts as elapsed: 1001 ms have passed since 5000, which yields a single
    // run.
    FrameAt(6001);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(FrameLoopTest, BeforeRenderFiresBeforeTheIntervals) {
    main->BeforeRender.Register(RecordBeforeRender);
    main->RegisterInterval(0, reinterpret_cast<void*>(1), RecordInterval);
    main->RegisterInterval(0, reinterpret_cast<void*>(2), RecordInterval);
    FrameAt(5001);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeRender", "interval 1", "interval 2"}));
}

TEST_F(FrameLoopTest, IntervalMayUnregisterItselfOrAnotherDuringTheWalk) {
    // Static because a lambda that captures nothing is needed to convert to a plain callback
    // pointer. It keeps its contents between runs, hence the clear.
    static std::vector<IntervalObject*> victims;
    victims.clear();
    auto removeSelf = [](IntervalObject* self, void*) {
        events.push_back("self");
        VXNMain::Instance()->UnregisterInterval(self);
    };
    auto removeNext = [](IntervalObject*, void*) {
        events.push_back("first");
        VXNMain::Instance()->UnregisterInterval(victims[0]);
    };
    main->RegisterInterval(0, nullptr, removeNext);
    victims.push_back(main->RegisterInterval(0, nullptr, RecordInterval));
    main->RegisterInterval(0, nullptr, removeSelf);
    FrameAt(5001);
    FrameAt(5002);
    // In the first frame the victim is removed before the walk reaches it, so "interval 0" is
    // missing, yet the walk still gets to the self-remover behind it. In the second frame only the
    // first interval is left, and removing the same victim again changes nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"first", "self", "first"}));
    EXPECT_EQ(main->Intervals().Count(), 1);
}

TEST_F(FrameLoopTest, UnregisteringTwiceOrUnknownIsRefused) {
    IntervalObject* interval = main->RegisterInterval(0, nullptr, RecordInterval);
    EXPECT_TRUE(main->UnregisterInterval(interval));
    IntervalObject stranger;
    EXPECT_FALSE(main->UnregisterInterval(&stranger));
    EXPECT_FALSE(main->UnregisterInterval(nullptr));
    EXPECT_EQ(main->Intervals().Count(), 0);
}

TEST_F(FrameLoopTest, FrameRateStaysFiftyForTheFirstSecondThenCounts) {
    Start(0);
    // Frames from 10 to 990 make 99. The frame that closes a second is not part of its count but
    // opens the next one.
    for (std::uint32_t t = 10; t < 1000; t += 10) {
        FrameAt(t);
        ASSERT_EQ(main->FPS, 50) << t;
    }
    FrameAt(1000); // 99 frames were counted in the first second
    EXPECT_EQ(main->FPS, 99);
    for (std::uint32_t t = 1100; t < 2000; t += 100)
        FrameAt(t);
    FrameAt(2000); // the frame at 1000 and nine more
    EXPECT_EQ(main->FPS, 10);
}

TEST_F(FrameLoopTest, LongStartUpDoesNotReportZeroFrames) {
    Start(0);
    FrameAt(1500);
    // The first frame already lies past the second with nothing counted before it, so the starting
    // value is kept instead of 0. The frames at 1500 and 1600 are the two reported at 2500.
    EXPECT_EQ(main->FPS, 50);
    FrameAt(1600);
    FrameAt(2500);
    EXPECT_EQ(main->FPS, 2);
}

TEST_F(FrameLoopTest, ClockWrapsSafely) {
    Start(0xFFFFFF00u);
    IntervalObject* interval = main->RegisterInterval(100, nullptr, RecordInterval);
    // Differences are taken in unsigned 32-bit arithmetic, so they survive the wrap: this is 0x60,
    // or 96 ms, and not yet due. A comparison of absolute times would fail at 0x10, which is
    // smaller than the start value.
    FrameAt(0xFFFFFF60u);
    EXPECT_TRUE(events.empty());
    FrameAt(0x00000010u); // 0x110 ms after registration, across the wrap
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(interval->lastRun, 0x10u);
    // The frame-rate second also spans the wrap: 0x110 ms is not yet a second.
    EXPECT_EQ(main->FPS, 50);
    // 0x300 minus 0xFFFFFF00 is 0x400, or 1024 ms, so the second closes with the two earlier
    // frames counted.
    FrameAt(0x00000300u);
    EXPECT_EQ(main->FPS, 2);
}

TEST_F(FrameLoopTest, HiddenWindowIsNotDrawnAndWaitsForTheNextTimer) {
    system->SetWindowVisible(false);
    // Nothing is registered yet, so the wait takes its upper bound of 100 ms.
    main->Render();
    main->RegisterInterval(0, nullptr, RecordInterval); // every frame: no bound on the wait
    main->RegisterInterval(500, nullptr, RecordInterval)->enabled = false;
    main->RegisterInterval(30, nullptr, RecordInterval);
    FrameAt(5010);
    main->Render(); // the 30 ms interval runs once more than 30 ms have passed: at 5031
    FrameAt(5031);
    main->Render(); // it ran at 5031
    main->RegisterInterval(10, nullptr, RecordInterval);
    system->SetTime(5100); // both overdue once the frame reads the clock
    main->PumpMessages();
    main->Render();
    // From 5010 to 5031 is 21 ms. After the run at 5031 the next is due at 5062, 31 ms away. At
    // 5100 the due times 5062 and 5042 have passed, and the wait must be 0; an unsigned difference
    // would otherwise become a huge one.
    EXPECT_EQ(system->MessageWaits(), (std::vector<std::uint32_t>{100, 21, 31, 0}));
    EXPECT_EQ(system->Swaps(), 0);

    system->SetWindowVisible(true);
    main->Render();
    EXPECT_EQ(system->Swaps(), 1);
    EXPECT_EQ(system->MessageWaits().size(), 4u);
}

TEST_F(FrameLoopTest, RenderWithoutContextStillShowsTheFrame) {
    main->Render();
    EXPECT_EQ(system->Swaps(), 1);
    // The same again is not shown twice.
    main->Render();
    EXPECT_EQ(system->Swaps(), 1);
    // The skip counter tells a frame held back as unchanged from one that was not rendered at all.
    EXPECT_EQ(system->SkippedFrames(), 1);
}

} // namespace
