// Layer mover and resizer stepped by frames: positions along the way, stopping exactly at
// the target, instant moves, and "Finished" reaching handlers on both chains.
#include "EngineInputFixture.h"
#include "LayerMover.h"
#include "LayerResizer.h"

namespace {

using vxeffects::LayerMover;
using vxeffects::LayerResizer;

// Runs LayerMover and LayerResizer against real LayerBase objects and compares the layer's integer
// values with figures worked out by hand. A typical test builds the effect on a layer, registers
// handlers, calls Move or Resize, and lets the fixture run frames up to a time on the clock that
// Elapsed reads. Handlers such as this one get a pointer to the test's own vector through Any, so
// that vector has to stay alive while frames run. The later tests have the handler delete the
// effect that is calling it.
void CountFinished(empty_event_params, vxn::AnimatorBase&, Any data, std::string name) {
    data.As<std::vector<std::string>*>()->push_back(name);
}

using LayerEffectsTest = inputtest::EngineFixture;

struct MoveCase {
    const char* name;
    float fromX, fromY, toX, toY;
    // Layer position after 100, 200 and 300 ms.
    int at100[2];
    // Checked again 400 ms after the start, so each row must give the target itself here.
    int at200[2];
};

TEST_F(LayerEffectsTest, MoverSlidesTheLayerAndStopsExactlyAtTheTarget) {
    // Each move lasts 200 ms, so at 100 ms half the way is done: 0 to -11 stands at -5.5, which
    // becomes -5, and 0 to 11 stands at 5.5, which becomes 5.
    const MoveCase cases[] = {
        {"down and right", 0, 0, 100, 50, {50, 25}, {100, 50}},
        {"up and left", 100, 50, 0, 0, {50, 25}, {0, 0}},
        {"negative half pixels truncate toward zero", 0, 0, -11, 11, {-5, 5}, {-11, 11}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // (7, 9) is no row's starting point, so the x check right after Move can pass only if Move
        // wrote the layer itself.
        vxn::LayerBase layer(7, 9, 20, 20);
        LayerMover mover(&layer);
        // The mover takes its position from the layer when it is built, before any Move.
        EXPECT_FLOAT_EQ(mover.currentX, 7);
        // The clock runs on from row to row, so times are counted from here and not from zero.
        std::uint32_t start = Elapsed();
        mover.Move(c.fromX, c.fromY, c.toX, c.toY, 200);
        EXPECT_EQ(layer.x, static_cast<int>(c.fromX));
        RunUntil(start + 100);
        EXPECT_EQ(layer.x, c.at100[0]);
        EXPECT_EQ(layer.y, c.at100[1]);
        EXPECT_FALSE(mover.IsFinished());
        RunUntil(start + 200);
        EXPECT_EQ(layer.x, c.at200[0]);
        EXPECT_EQ(layer.y, c.at200[1]);
        RunUntil(start + 400, 35);
        EXPECT_EQ(layer.x, c.at200[0]) << "never beyond the target";
        EXPECT_EQ(layer.y, c.at200[1]);
        EXPECT_TRUE(mover.IsFinished());
    }
}

TEST_F(LayerEffectsTest, MoverOfDurationZeroMovesAtOnce) {
    vxn::LayerBase layer(0, 0, 20, 20);
    LayerMover mover(&layer);
    std::vector<std::string> finished;
    mover.Finished.Register(CountFinished, Any::Of(&finished));
    // With duration 0 the target is written inside the call. The starting point (10, 10) has no
    // effect on the result, and no frame is needed before the checks.
    mover.Move(10, 10, 300, 200, 0);
    EXPECT_EQ(layer.x, 300);
    EXPECT_EQ(layer.y, 200);
    EXPECT_TRUE(mover.IsFinished());
    RunUntil(100);
    EXPECT_EQ(layer.x, 300);
    EXPECT_TRUE(finished.empty()) << "nothing ran, so nothing finished";
}

TEST_F(LayerEffectsTest, FinishedReachesHandlersOnTheEffectsChainAndTheBaseChainOnce) {
    vxn::LayerBase layer(0, 0, 20, 20);
    LayerMover mover(&layer);
    LayerResizer resizer(&layer);
    std::vector<std::string> moverCalls;
    std::vector<std::string> resizerCalls;
    mover.Finished.Register(CountFinished, Any::Of(&moverCalls));
    // LayerMover has a Finished of its own that hides the base's, so the base chain has to be
    // named. Both chains write to one vector: two entries mean one call from each.
    mover.AnimatorBase::Finished.Register(CountFinished, Any::Of(&moverCalls));
    // The resizer registers on the base chain first, the opposite of the mover, so the count is
    // checked for both orders.
    resizer.AnimatorBase::Finished.Register(CountFinished, Any::Of(&resizerCalls));
    resizer.Finished.Register(CountFinished, Any::Of(&resizerCalls));

    mover.Move(0, 0, 100, 0, 100);
    // 200 ms more than the move needs, so a repeated Finished would show up as a third entry.
    RunUntil(300);
    EXPECT_EQ(moverCalls, (std::vector<std::string>{"Finished", "Finished"}));
    // Starts at 300 and lasts 50 ms, so it is over before the run to 400 ends.
    resizer.Resize(50, 0, 0, 20, 20, 0, 0, 40, 40);
    RunUntil(400);
    EXPECT_EQ(resizerCalls, (std::vector<std::string>{"Finished", "Finished"}));
}

// Handlers that take the effect itself, as a function and as a member of a receiver.
void NoteMoverAt(empty_event_params, LayerMover& mover, Any data, std::string name) {
    // Reads the position during the call, so the text also proves that the final x was on the
    // layer before Finished went out.
    data.As<std::vector<std::string>*>()->push_back(name + " mover at " +
                                                    std::to_string(mover.layer->x));
}

// Receiver for a member handler. It collects notes in its own field because the data value carries
// a plain int here.
struct ResizerWatcher {
    void Finished(empty_event_params, LayerResizer& resizer, Any data, std::string name) {
        notes.push_back(name + " resizer width " + std::to_string(resizer.layer->width) + " data " +
                        std::to_string(data.As<int>()));
    }
    std::vector<std::string> notes;
};

TEST_F(LayerEffectsTest, FinishedHandlersMayTakeTheEffectItselfAndShareOneList) {
    vxn::LayerBase layer(0, 0, 20, 20);
    LayerMover mover(&layer);
    std::vector<std::string> calls;
    mover.Finished.Register(NoteMoverAt, Any::Of(&calls));
    // Registered last, so it is called first and the bare "Finished" leads the expected list,
    // although it sits on the other chain and takes the base type.
    mover.AnimatorBase::Finished.Register(CountFinished, Any::Of(&calls));
    mover.Move(0, 0, 100, 0, 100);
    RunUntil(200);
    // Newest first, across both registration points.
    EXPECT_EQ(calls, (std::vector<std::string>{"Finished", "Finished mover at 100"}));

    LayerResizer resizer(&layer);
    ResizerWatcher watcher;
    resizer.Finished.Register(&watcher, &ResizerWatcher::Finished, Any::Of(7));
    resizer.Resize(50, 0, 0, 20, 20, 0, 0, 40, 40);
    RunUntil(300);
    EXPECT_EQ(watcher.notes, std::vector<std::string>{"Finished resizer width 40 data 7"});
}

// The arrays hold x, y, width and height in that order, matching the array the test reads back
// from the layer.
struct ResizeCase {
    const char* name;
    int duration;
    float from[4];
    float to[4];
    std::uint32_t when;
    int expected[4];
};

TEST_F(LayerEffectsTest, ResizerSlidesAllFourValuesAndClampsAtTheTarget) {
    // Width 10 to 0 is 5 after 50 of 100 ms; at 170 ms it would be -7 without the clamp. An x
    // going from 0 to -11 stands at -5.5 halfway and becomes -6, where the mover would give -5.
    const ResizeCase cases[] = {
        {"shrinking width halfway", 100, {0, 0, 10, 10}, {0, 0, 0, 10}, 50, {0, 0, 5, 10}},
        {"shrinking width never below 0", 100, {0, 0, 10, 10}, {0, 0, 0, 10}, 170, {0, 0, 0, 10}},
        {"all four at 100 ms", 200, {0, 0, 10, 20}, {100, 50, 110, 220}, 100, {50, 25, 60, 120}},
        {"all four at 200 ms", 200, {0, 0, 10, 20}, {100, 50, 110, 220}, 200, {100, 50, 110, 220}},
        {"negative halves round down", 100, {0, 0, 10, 10}, {-11, 0, 10, 10}, 50, {-6, 0, 10, 10}},
        {"duration 0", 0, {0, 0, 10, 10}, {30, 40, 50, 60}, 0, {30, 40, 50, 60}},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        vxn::LayerBase layer(1, 2, 3, 4);
        LayerResizer resizer(&layer);
        EXPECT_FLOAT_EQ(resizer.current.height, 4);
        std::uint32_t start = Elapsed();
        // Resize takes the duration first, while Move takes it last.
        resizer.Resize(c.duration, c.from[0], c.from[1], c.from[2], c.from[3], c.to[0], c.to[1],
                       c.to[2], c.to[3]);
        RunUntil(start + c.when);
        int got[4] = {layer.x, layer.y, layer.width, layer.height};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], c.expected[i]) << "value " << i;
        // A row whose expected values equal its target must also report itself finished. This
        // holds only while no row stops early on values that happen to match the target.
        bool reached = std::equal(std::begin(c.expected), std::end(c.expected), c.to);
        EXPECT_EQ(resizer.IsFinished(), reached);
    }
}

TEST_F(LayerEffectsTest, EffectsNotYetAskedToMoveLeaveTheLayerWhereItIs) {
    vxn::LayerBase layer(40, 30, 200, 100);
    LayerMover mover(&layer);
    LayerResizer resizer(&layer);
    std::vector<std::string> finished;
    mover.Finished.Register(CountFinished, Any::Of(&finished));
    resizer.Finished.Register(CountFinished, Any::Of(&finished));
    // Frames run although neither Move nor Resize was called: the effects must not write to the
    // layer or report an end.
    RunUntil(100);
    EXPECT_EQ(layer.x, 40);
    EXPECT_EQ(layer.y, 30);
    EXPECT_EQ(layer.width, 200);
    EXPECT_EQ(layer.height, 100);
    EXPECT_TRUE(finished.empty());
}

TEST_F(LayerEffectsTest, EffectsWithoutALayerRunHarmlessly) {
    // Without a layer the effects still count time, so both 50 ms runs have ended by 100 ms.
    LayerMover mover(nullptr);
    LayerResizer resizer(nullptr);
    mover.Move(0, 0, 10, 10, 50);
    resizer.Resize(50, 0, 0, 0, 0, 10, 10, 10, 10);
    RunUntil(100);
    EXPECT_TRUE(mover.IsFinished());
    EXPECT_TRUE(resizer.IsFinished());
}

// An effect that a "Finished" handler deletes (a closing animation that frees itself).
template <class Effect> struct Owned {
    std::unique_ptr<Effect> effect;
    // Points to a vector outside the effect, so it can still be read once the effect is gone.
    std::vector<std::string>* log = nullptr;
};

template <class Effect>
void DeleteEffect(empty_event_params, vxn::AnimatorBase&, Any data, std::string name) {
    auto* owned = data.As<Owned<Effect>*>();
    owned->log->push_back("deleted on " + name);
    // Destroys the effect while its own chain is still calling this handler, so the caller may not
    // touch the effect after the handler returns.
    owned->effect.reset();
}

TEST_F(LayerEffectsTest, EffectDeletedByItsOwnFinishedHandlerStopsSafely) {
    vxn::LayerBase layer(0, 0, 20, 20);
    for (bool onBaseChain : {false, true}) {
        SCOPED_TRACE(onBaseChain ? "base chain" : "effect's own chain");
        std::vector<std::string> log;
        Owned<LayerMover> mover{std::make_unique<LayerMover>(&layer), &log};
        Owned<LayerResizer> resizer{std::make_unique<LayerResizer>(&layer), &log};
        // The reference leads into the effect and is dead once the handler has run; it is used
        // only to register.
        auto& moverChain =
            onBaseChain ? mover.effect->AnimatorBase::Finished : mover.effect->Finished;
        auto& resizerChain =
            onBaseChain ? resizer.effect->AnimatorBase::Finished : resizer.effect->Finished;
        moverChain.Register(DeleteEffect<LayerMover>, Any::Of(&mover));
        resizerChain.Register(DeleteEffect<LayerResizer>, Any::Of(&resizer));
        mover.effect->Move(0, 0, 100, 0, 100);
        resizer.effect->Resize(50, 0, 0, 20, 20, 0, 0, 40, 40);
        // The resizer ends at 50 ms and the mover at 100 ms, which leaves some 200 ms of frames
        // that have to run without either of them.
        RunUntil(Elapsed() + 300);
        EXPECT_EQ(mover.effect, nullptr);
        EXPECT_EQ(resizer.effect, nullptr);
        EXPECT_EQ(log, (std::vector<std::string>{"deleted on Finished", "deleted on Finished"}));
    }
}

} // namespace
