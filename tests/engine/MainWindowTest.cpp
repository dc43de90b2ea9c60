// Start-up on the scripted window system: the window's exact client size and position,
// the full-screen fallback, the order of the start-up steps and what runs without services.
#include "LayerMover.h"
#include "Pointer.h"
#include "PointerEvents.h"
#include "ScriptedWindowSystem.h"
#include "VXNMain.h"
#include "WidgetLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxn::VXNMain;

// Builds a VXNMain around a scripted window system, runs Initialize, and checks what start-up
// asked of that system and what it left in the engine's global state. Start hands the system over
// to main but keeps a raw pointer, so system is valid only as long as that main object lives.
// Settings such as fullScreen, width or an unavailable display mode have to be made between Start
// and Initialize. Later tests pass in services that record the state at the moment they are
// called, or drive messages and frames by hand.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A fresh main object on a fresh window system.
    void Start() {
        // The old main object goes before the next is built, so two never exist side by side while
        // the engine keeps global state such as MainWindow.
        main.reset();
        auto scripted = std::make_unique<platform::ScriptedWindowSystem>();
        // Taken before the move below, which empties the unique_ptr.
        system = scripted.get();
        // The first two values, 4 and 30, come back as ClientOrigin in the windowed test.
        system->SetFrame(4, 30, 5, 6);
        main = std::make_unique<VXNMain>(std::move(scripted));
    }

    platform::ScriptedWindowSystem* system = nullptr;
    std::unique_ptr<VXNMain> main;
};

TEST_F(MainWindowTest, WindowedClientAreaIsExactlyTheSizeAsked) {
    std::uint32_t pixel = 0xFF00FF00u;
    platform::Icon icon{1, 1, &pixel};
    main->Initialize("Frondel v1.2", &icon);

    const platform::WindowOptions& options = system->CreatedWindow();
    EXPECT_EQ(options.className, "Frondel");
    EXPECT_EQ(options.title, "Frondel v1.2");
    EXPECT_EQ(options.icon, &icon);
    EXPECT_FALSE(options.fullScreen);
    EXPECT_TRUE(system->WindowShown());
    platform::Rect client = system->ClientRect();
    // 1000 by 700 is the size used when the test sets neither width nor height.
    EXPECT_EQ(client.Width(), 1000);
    EXPECT_EQ(client.Height(), 700);
    platform::Rect outer = system->WindowRect();
    // The window ends up at (25, 25), yet ClientOrigin below is (4, 30) and not (29, 55): it is an
    // offset within the window, not a place on the screen.
    EXPECT_EQ(outer.left, 25);
    EXPECT_EQ(outer.top, 25);
    // The origin is the frame offset, measured while the window sat at (0, 0).
    EXPECT_EQ(vxn::ClientOrigin.x, 4);
    EXPECT_EQ(vxn::ClientOrigin.y, 30);
    EXPECT_EQ(vxn::MainWindow, system);
    EXPECT_TRUE(system->MessageBoxes().empty());
    EXPECT_EQ(system->DisplayModeRequests(), 0);
    // The scripted system makes no OpenGL context.
    EXPECT_FALSE(main->deviceContext);
}

TEST_F(MainWindowTest, FailedFullScreenShowsOneBoxAndFallsBackToWindowed) {
    main->fullScreen = true;
    // Has to come before Initialize, which makes the display mode request.
    system->SetDisplayModeAvailable(false);
    main->Initialize("Frondel v1.2", nullptr);

    ASSERT_EQ(system->MessageBoxes().size(), 1u);
    EXPECT_EQ(system->MessageBoxes()[0].text,
              "Cannot run in fullscreen, reverting to windowed mode\n"
              "Tam ekran modu çalışmamakta, pencerede gösterim modu seçildi");
    EXPECT_EQ(system->MessageBoxes()[0].caption, "Initialize / Başlangıç");
    // The flag on main is cleared as well, so code that reads it after start-up sees the mode
    // really in use.
    EXPECT_FALSE(main->fullScreen);
    EXPECT_FALSE(system->CreatedWindow().fullScreen);
    EXPECT_EQ(system->ClientRect().Width(), 1000);
    EXPECT_EQ(system->ClientRect().Height(), 700);
}

TEST_F(MainWindowTest, FullScreenWindowIsPlacedAtTwentyFive) {
    main->fullScreen = true;
    main->width = 800;
    main->height = 600;
    main->Initialize("Frondel v1.2", nullptr);

    EXPECT_TRUE(system->MessageBoxes().empty());
    EXPECT_TRUE(main->fullScreen);
    EXPECT_TRUE(system->CreatedWindow().fullScreen);
    platform::Rect outer = system->WindowRect();
    EXPECT_EQ(outer.left, 25);
    EXPECT_EQ(outer.top, 25);
    // The outer size equals the size asked for, and the origin below is (0, 0) despite the frame
    // set in Start: a full-screen window gets no frame.
    EXPECT_EQ(outer.Width(), 800);
    EXPECT_EQ(outer.Height(), 600);
    EXPECT_EQ(vxn::ClientOrigin.x, 0);
    EXPECT_EQ(vxn::ClientOrigin.y, 0);
}

// Services that note what start-up had done when they were called.
struct NotingServices : vxn::IAudioService, vxn::IWidgetService {
    // The note is taken before answering, and the answer decides what the report says about audio.
    bool OpenAudio(VXNMain& main) override {
        notes.push_back(Note(main, "audio"));
        return audioWorks;
    }
    void InitializeWidgets(VXNMain& main) override { notes.push_back(Note(main, "widgets")); }

    // Puts the step's name and a snapshot of global and main state in one string, so a step that
    // moves earlier or later changes the text.
    std::string Note(const VXNMain& main, const std::string& step) {
        return step + ": cursor " + std::to_string(vxn::SystemCursorShown()) + " window " +
               std::to_string(system->WindowCreated()) + " modifiers " +
               std::to_string(vxn::ModifierKeys) + " intervals " +
               std::to_string(main.Intervals().Count()) + " layers " +
               std::to_string(main.layers.GetCount());
    }

    platform::ScriptedWindowSystem* system = nullptr;
    bool audioWorks = true;
    std::vector<std::string> notes;
};

TEST_F(MainWindowTest, StartUpRunsItsStepsInOrderAndReportsTheServices) {
    for (bool audioWorks : {true, false}) {
        SCOPED_TRACE(audioWorks ? "with audio" : "no audio device");
        // SetUp has already made a main object, but each round needs one on which Initialize has
        // not run.
        Start();
        NotingServices services;
        // Set after Start, which replaces the system.
        services.system = system;
        services.audioWorks = audioWorks;
        // Planted so that the reset can be seen: the audio note still reads 1, the widgets note
        // reads 0.
        vxn::ModifierKeys = vxn::ModifierKey::Shift;
        vxn::StartupReport report =
            main->Initialize("Frondel v1.2", nullptr, {&services, &services});
        // Audio comes after the window and before the modifier keys, the animator interval
        // and the pointer layer (which hides the system cursor); the widget library comes last.
        EXPECT_EQ(services.notes,
                  (std::vector<std::string>{
                      "audio: cursor 1 window 1 modifiers 1 intervals 0 layers 0",
                      "widgets: cursor 0 window 1 modifiers 0 intervals 1 layers 1"}));
        // A failed audio device only changes this flag; the widget step runs in both rounds.
        EXPECT_EQ(report.audioOpened, audioWorks);
        EXPECT_TRUE(report.widgetsStarted);
    }
}

TEST_F(MainWindowTest, InitializeAloneStartsInputPointerAndAnimatorsButReportsNoServices) {
    vxn::StartupReport report = main->Initialize("Frondel v1.2", nullptr);
    EXPECT_FALSE(report.audioOpened);
    EXPECT_FALSE(report.widgetsStarted);
    ASSERT_NE(vxn::PointerLayer(), nullptr);
    EXPECT_EQ(vxn::PointerLayer()->parent, main.get());

    // A click reaches a region on a layer under the main object.
    vxn::WidgetLayer layer(100, 100, 200, 100);
    main->Add(&layer, 10);
    int clicks = 0;
    auto click = [](int, int, int, void* data) { return ++*static_cast<int*>(data) > 0; };
    vxn::RegisterMouseEvent(&layer, &clicks, click, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, 0, 0, 200, 100);
    // A release alone is enough for a click here; no press comes before it.
    platform::Message up;
    up.type = platform::MessageType::ButtonUp;
    up.x = 150;
    up.y = 130;
    // Only queues the message. The callback runs in the loop below, when PumpMessages takes it
    // out.
    system->Post(up);

    // An animator advances with the frames.
    vxeffects::LayerMover mover(&layer);
    // x goes from 100 to 200 in 100 ms, and six frames of 10 ms make 60 ms, so the layer stands at
    // 160.
    mover.Move(100, 100, 200, 100, 100);
    for (int frame = 0; frame < 6; ++frame) {
        // Time moves first, so the animators run in RunBeforeRender already see the new time.
        system->AdvanceTime(10);
        main->PumpMessages();
        main->RunBeforeRender();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layer.x, 160);
}

} // namespace
