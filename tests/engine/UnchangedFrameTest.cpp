// Frames that would show what is already on screen are not drawn: on the scripted window
// system, every change a layer can make is drawn once and an unchanged frame skips its swap;
// pixels whose owner counts their changes are told by the count, not their bytes; an idle
// window waits for input, a timer or the next animation frame between frames; the window
// losing its picture and layer kinds that cannot tell what they draw always draw.
#include "Basic2DLayer.h"
#include "Basic2DRawGraphicsLayer.h"
#include "Colorizable2DLayer.h"
#include "DiscreteAnimatorBase.h"
#include "LayerMover.h"
#include "Raw2DGraphic.h"
#include "ScriptedWindowSystem.h"
#include "VXNMain.h"
#include "WidgetLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using vxn::GLTexture;

GLTexture Named(std::uint32_t id) {
    GLTexture texture(16, 16);
    texture.id = id;
    return texture;
}

// A main object with a layer of each drawing kind: textured quads in a plain group, coloured
// quads, and a raw image (a canvas) uploaded by its layer every frame it is drawn.
struct Scene {
    Scene() {
        auto scripted = std::make_unique<platform::ScriptedWindowSystem>();
        system = scripted.get();
        main = std::make_unique<vxn::VXNMain>(std::move(scripted));
        main->Add(&group, 10);
        group.Add(&plain, 0);
        QueuePlain();
        main->Add(&tinted, 5);
        tinted.Draw(face, 5, 5, 0xFF00FF00u);
        main->Add(&raw, 0);
        canvas.Draw(raw, 0, 0);
    }

    void QueuePlain() {
        plain.Draw(face, 0, 0);
        plain.Draw(face, 20, 0);
    }

    // Renders a frame; true when it was drawn and shown, false when its swap was skipped.
    bool Drawn() {
        int swaps = system->Swaps();
        int skips = system->SkippedFrames();
        main->Render();
        bool drawn = system->Swaps() == swaps + 1;
        EXPECT_EQ(system->SkippedFrames(), skips + (drawn ? 0 : 1));
        return drawn;
    }

    platform::ScriptedWindowSystem* system = nullptr;
    std::unique_ptr<vxn::VXNMain> main;
    GLTexture face = Named(3);
    GLTexture other = Named(4);
    vxn::LayerBase group{0, 0, 100, 100};
    vxn::Basic2DLayer plain{10, 10, 50, 50};
    vxn::Colorizable2DLayer tinted;
    vxn::Basic2DRawGraphicsLayer raw{64, 64};
    vxn::Raw2DGraphic canvas{4, 2, vxn::BGRA};
    vxn::Basic2DLayer extra{0, 0, 10, 10};
};

// A discrete animation that shows its frame as a quad's place in a layer: a caret blinking.
class Blinker : public vxn::DiscreteAnimatorBase {
public:
    Blinker(vxn::Basic2DLayer& layer, const GLTexture& face, std::vector<int> frames)
        : layer(layer), face(face), durations(std::move(frames)) {
        SetTotalFrames(static_cast<int>(durations.size()));
    }
    std::vector<int> GetDurations() override { return durations; }
    void FrameChanged(int frame) override {
        layer.Clear();
        layer.Draw(face, 20 * frame, 0);
    }

    vxn::Basic2DLayer& layer;
    const GLTexture& face;
    std::vector<int> durations;
};

// The loop's steps on a started main object: the clock goes on by a frame, or not at all
// right after an idle wait (the wait took the time); what each step drew and waited.
struct IdleLoop {
    IdleLoop() { scene.main->Initialize("Frondel v1.2", nullptr); }

    bool Step() {
        std::size_t waits = Waits().size();
        scene.system->AdvanceTime(waited ? 0 : 16);
        scene.main->PumpMessages();
        scene.main->RunBeforeRender();
        bool drawn = scene.Drawn();
        waited = Waits().size() > waits;
        return drawn;
    }
    // Steps until a frame is drawn (true) or the given milliseconds have passed.
    bool StepUntilDrawn(std::uint32_t milliseconds) {
        std::uint32_t end = scene.main->CurrentTime + milliseconds;
        while (static_cast<std::int32_t>(end - scene.main->CurrentTime) > 0)
            if (Step())
                return true;
        return false;
    }
    const std::vector<std::uint32_t>& Waits() const { return scene.system->MessageWaits(); }

    Scene scene;
    bool waited = false;
};

struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
};

TEST(UnchangedFrameTest, OnlyTheFirstOfIdenticalFramesIsDrawn) {
    Scene scene;
    EXPECT_TRUE(scene.Drawn());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(scene.Drawn()) << i;
    EXPECT_EQ(scene.main->FramesDrawn(), 1u);
    // The loop around Render goes on as before: clock, intervals, "BeforeRender".
    int intervalRuns = 0;
    scene.main->RegisterInterval(0, &intervalRuns,
                                 [](vxn::IntervalObject*, void* runs) { ++*static_cast<int*>(runs); });
    for (int i = 1; i <= 3; ++i) {
        scene.system->AdvanceTime(16);
        scene.main->PumpMessages();
        scene.main->RunBeforeRender();
        EXPECT_FALSE(scene.Drawn()) << i;
    }
    EXPECT_EQ(intervalRuns, 3);
}

TEST(UnchangedFrameTest, EveryVisibleChangeIsDrawnOnce) {
    static const unsigned char pixel[4] = {1, 2, 3, 4};
    const Change changes[] = {
        {"a quad moved", [](Scene& s) { s.plain.Clear(); s.plain.Draw(s.face, 0, 0);
                                        s.plain.Draw(s.face, 21, 0); }},
        {"a quad added", [](Scene& s) { s.plain.Draw(s.face, 40, 0); }},
        {"the queue cleared", [](Scene& s) { s.plain.Clear(); }},
        {"another texture", [](Scene& s) { s.plain.Clear(); s.plain.Draw(s.other, 0, 0);
                                           s.plain.Draw(s.face, 20, 0); }},
        {"texture coordinates", [](Scene& s) { s.face.corners[2].s = 0.5f; }},
        {"a quad's colour", [](Scene& s) { s.tinted.Clear();
                                           s.tinted.Draw(s.face, 5, 5, 0xFF00FF01u); }},
        {"the layer colour", [](Scene& s) { s.tinted.color = 0x80FFFFFFu; }},
        {"a texture uploaded", [](Scene&) { GLTexture::Upload(pixel, 1, 1, vxn::BGRA); }},
        {"a raw image's pixels written", [](Scene& s) { s.canvas.Pixels()[31] = 0x7F; }},
        {"a plain layer moved", [](Scene& s) { s.group.x = 3; }},
        {"a drawing layer moved", [](Scene& s) { s.plain.y = 7; }},
        {"a layer hidden", [](Scene& s) { s.tinted.visible = false; }},
        {"clipping on", [](Scene& s) { s.plain.clipping = true; }},
        {"a sub-layer added", [](Scene& s) { s.extra.Draw(s.face, 0, 0);
                                             s.plain.Add(&s.extra, 0); }},
        {"a layer taken out", [](Scene& s) { s.group.RemoveLayer(&s.plain); }},
        {"drawing order", [](Scene& s) { s.main->Add(&s.tinted, 20); }},
        {"the window exposed", [](Scene& s) {
             platform::Message erase;
             erase.type = platform::MessageType::EraseBackground;
             s.main->WindowProcedure(erase);
         }},
        {"a redraw asked for", [](Scene& s) { s.main->RedrawNextFrame(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Scene scene;
        ASSERT_TRUE(scene.Drawn());
        ASSERT_FALSE(scene.Drawn());
        change.apply(scene);
        EXPECT_TRUE(scene.Drawn());
        EXPECT_FALSE(scene.Drawn());
    }
}

TEST(UnchangedFrameTest, ChangesNobodyCanSeeDrawNothing) {
    const Change changes[] = {
        {"the same quads queued again", [](Scene& s) { s.plain.Clear(); s.QueuePlain(); }},
        {"a layer that does not clip resized", [](Scene& s) { s.plain.width = 5; }},
        {"a hidden layer moved and refilled", [](Scene& s) {
             s.extra.visible = false;
             s.main->Add(&s.extra, 0);
             ASSERT_TRUE(s.Drawn()); // a layer more, if only an empty entry
             s.extra.x = 30;
             s.extra.Draw(s.face, 0, 0);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Scene scene;
        ASSERT_TRUE(scene.Drawn());
        change.apply(scene);
        EXPECT_FALSE(scene.Drawn());
    }
}

TEST(UnchangedFrameTest, CountedPixelsAreToldByTheirGenerationNotTheirBytes) {
    Scene scene;
    unsigned char pixels[16] = {};
    std::uint64_t generation = 1;
    scene.raw.DrawCounted(pixels, &generation, 2, 2, vxn::BGRA, 0, 0, 2, 0, 2, 2, 0, 2);
    ASSERT_TRUE(scene.Drawn());
    // The owner counted no change, so the bytes are not read.
    pixels[0] = 1;
    EXPECT_FALSE(scene.Drawn());
    generation = 2;
    EXPECT_TRUE(scene.Drawn());
    EXPECT_FALSE(scene.Drawn());
    // The same bytes queued uncounted are a different quad.
    scene.raw.Clear();
    scene.canvas.Draw(scene.raw, 0, 0);
    scene.raw.Draw(pixels, 2, 2, vxn::BGRA, 0, 0);
    EXPECT_TRUE(scene.Drawn());
    EXPECT_FALSE(scene.Drawn());
}

TEST(UnchangedFrameTest, IdleWindowWaitsForInputOrTimerBetweenFrames) {
    using vxn::VXNMain;
    Scene scene;
    // A frame step as the loop makes it, the given milliseconds after the last.
    auto frame = [&scene](std::uint32_t milliseconds) {
        scene.system->AdvanceTime(milliseconds);
        scene.main->PumpMessages();
        scene.main->RunBeforeRender();
        return scene.Drawn();
    };
    const std::vector<std::uint32_t>& waits = scene.system->MessageWaits();
    ASSERT_TRUE(frame(16));
    // Unchanged frames before the window counts as idle only take their turn.
    std::uint32_t quiet = 0;
    for (; quiet + 16 < VXNMain::IdleAfter; quiet += 16)
        ASSERT_FALSE(frame(16));
    EXPECT_TRUE(waits.empty());
    // Then each also waits for a message, at most the idle limit, or less when a timer is
    // due sooner (one of 40 ms that has just run is due in 41).
    EXPECT_FALSE(frame(16));
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0], VXNMain::IdleWaitLimit);
    scene.main->RegisterInterval(40, nullptr, [](vxn::IntervalObject*, void*) {});
    EXPECT_FALSE(frame(16));
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[1], 41u);
    // A change is drawn at once and the frames after it keep the pace again.
    scene.plain.y = 9;
    EXPECT_TRUE(frame(16));
    EXPECT_FALSE(frame(16));
    EXPECT_EQ(waits.size(), 2u);
}

TEST(UnchangedFrameTest, IdleWaitEndsWhenTheNextAnimationFrameIsDue) {
    IdleLoop loop;
    ASSERT_TRUE(loop.Step());
    // Shown 750 ms (the first frame takes in its end), then 150: each change after the
    // window went idle is drawn at its time, not at the end of an idle wait.
    std::uint32_t start = loop.scene.main->CurrentTime;
    Blinker caret(loop.scene.plain, loop.scene.face, {750, 150});
    ASSERT_TRUE(loop.Step());
    for (std::uint32_t due : {751u, 1651u}) {
        SCOPED_TRACE(due);
        std::size_t waits = loop.Waits().size();
        ASSERT_TRUE(loop.StepUntilDrawn(2000));
        EXPECT_GT(loop.Waits().size(), waits + 1) << "idle before the change";
        EXPECT_EQ(loop.scene.main->CurrentTime - start, due);
        EXPECT_EQ(caret.GetCurrentFrame(), 1);
        // Back to the first frame within the pace, as the frames before idle are.
        ASSERT_TRUE(loop.StepUntilDrawn(200));
        EXPECT_EQ(caret.GetCurrentFrame(), 0);
    }
}

TEST(UnchangedFrameTest, AnimationsStandingStillLeaveTheIdleWaitWhole) {
    IdleLoop loop;
    vxn::Basic2DLayer& layer = loop.scene.plain;
    Blinker paused(layer, loop.scene.face, {200, 200});
    paused.Pause();
    Blinker single(layer, loop.scene.face, {200});
    Blinker stopped(layer, loop.scene.face, {200, 200});
    stopped.SetLoop(false);
    stopped.Goto(300);
    ASSERT_TRUE(loop.Step());
    EXPECT_FALSE(loop.StepUntilDrawn(1500));
    ASSERT_GE(loop.Waits().size(), 9u);
    for (std::uint32_t wait : loop.Waits())
        EXPECT_EQ(wait, vxn::VXNMain::IdleWaitLimit);
}

TEST(UnchangedFrameTest, SlideChangingEveryStepLeavesNoIdleWaitWhileItRuns) {
    IdleLoop loop;
    ASSERT_TRUE(loop.Step());
    // Two pixels in 3 s: the frame stays the same for longer than the idle time.
    vxeffects::LayerMover mover(&loop.scene.plain);
    mover.Move(0.0f, 0.0f, 2.0f, 0.0f, 3000);
    for (int frames = 0; !mover.IsFinished() && frames < 1000; ++frames)
        loop.Step();
    EXPECT_TRUE(loop.Waits().empty());
    EXPECT_EQ(loop.scene.plain.x, 2);
    EXPECT_FALSE(loop.StepUntilDrawn(vxn::VXNMain::IdleAfter + 100));
    EXPECT_FALSE(loop.Waits().empty());
}

TEST(UnchangedFrameTest, AnimationStartedByATimerEndsTheIdleWaitWhenDue) {
    IdleLoop loop;
    Blinker caret(loop.scene.plain, loop.scene.face, {60, 60});
    caret.Pause();
    ASSERT_TRUE(loop.Step());
    // Runs after the animators' step of its frame, which then knew of nothing due.
    struct Start {
        Blinker* caret;
        std::uint32_t at = 0;
    } start{&caret};
    loop.scene.main->RegisterInterval(700, &start, [](vxn::IntervalObject* timer, void* data) {
        auto* s = static_cast<Start*>(data);
        s->caret->AnimatorBase::Play();
        s->at = vxn::FrameTime();
        timer->enabled = false;
    });
    ASSERT_TRUE(loop.StepUntilDrawn(1000));
    ASSERT_NE(start.at, 0u);
    EXPECT_EQ(loop.scene.main->CurrentTime - start.at, 61u);
    EXPECT_EQ(loop.Waits().back(), 61u);
}

TEST(UnchangedFrameTest, IdleWaitsCountAsTheFramesOfThePace) {
    // Speeds per frame are made from FPS: it stays the paced rate, 60, through idle
    // frames of 16 ms and a wait of 100.
    Scene scene;
    for (int i = 0; i < 300; ++i) {
        scene.system->AdvanceTime(16);
        scene.main->PumpMessages();
        scene.main->RunBeforeRender();
        scene.main->Render();
    }
    ASSERT_GT(scene.system->MessageWaits().size(), 200u);
    EXPECT_GE(scene.main->FPS, 59);
    EXPECT_LE(scene.main->FPS, 61);
}

TEST(UnchangedFrameTest, WindowBackFromHidingIsDrawn) {
    Scene scene;
    ASSERT_TRUE(scene.Drawn());
    scene.system->SetWindowVisible(false);
    scene.main->Render();
    EXPECT_EQ(scene.system->MessageWaits().size(), 1u);
    scene.system->SetWindowVisible(true);
    EXPECT_TRUE(scene.Drawn());
    EXPECT_FALSE(scene.Drawn());
}

// Draws in a Render of its own, which no description shows.
class OwnDrawing : public vxn::LayerBase {
public:
    OwnDrawing() : LayerBase(0, 0, 10, 10) {}
    void Render() override { ++renders; }
    int renders = 0;
};

TEST(UnchangedFrameTest, LayerKindThatCannotTellIsDrawnEveryFrame) {
    Scene scene;
    OwnDrawing own;
    scene.group.Add(&own, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(scene.Drawn()) << i;
        EXPECT_EQ(own.renders, i);
    }
    // Kinds that draw like the layer they are made from tell what they draw.
    vxn::WidgetLayer widgets(0, 0, 10, 10);
    widgets.Draw(scene.face, 0, 0);
    scene.group.Add(&widgets, 1);
    scene.group.RemoveLayer(&own);
    EXPECT_TRUE(scene.Drawn());
    EXPECT_FALSE(scene.Drawn());
}

TEST(UnchangedFrameTest, AnimatedLayerIsDrawnUntilItStops) {
    Scene scene;
    scene.main->Initialize("Frondel v1.2", nullptr);
    vxeffects::LayerMover mover(&scene.plain);
    mover.Move(0.0f, 0.0f, 100.0f, 0.0f, 100);
    int drawn = 0;
    int frames = 0;
    for (; frames < 20; ++frames) {
        scene.system->AdvanceTime(16);
        scene.main->PumpMessages();
        scene.main->RunBeforeRender();
        if (!scene.Drawn())
            break;
        ++drawn;
    }
    // Every frame of the 100 ms slide moves the layer; the frame after it ends is the same.
    EXPECT_EQ(scene.plain.x, 100);
    EXPECT_GE(drawn, 6);
    EXPECT_LT(frames, 20);
}

} // namespace
