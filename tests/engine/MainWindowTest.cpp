// Start-up on the scripted window system: the window's exact client size and position,
// the full-screen fallback, and the order of the start-up steps.
#include "ScriptedWindowSystem.h"
#include "StartupHooks.h"
#include "VXNMain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxn::StartupHooks;
using vxn::VXNMain;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<platform::ScriptedWindowSystem>();
        system = scripted.get();
        system->SetFrame(4, 30, 5, 6);
        main = std::make_unique<VXNMain>(std::move(scripted));
    }
    void TearDown() override { StartupHooks::Clear(); }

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
    EXPECT_EQ(client.Width(), 1000);
    EXPECT_EQ(client.Height(), 700);
    platform::Rect outer = system->WindowRect();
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
    system->SetDisplayModeAvailable(false);
    main->Initialize("Frondel v1.2", nullptr);

    ASSERT_EQ(system->MessageBoxes().size(), 1u);
    EXPECT_EQ(system->MessageBoxes()[0].text,
              "Cannot run in fullscreen, reverting to windowed mode\n"
              "Tam ekran modu çalışmamakta, pencerede gösterim modu seçildi");
    EXPECT_EQ(system->MessageBoxes()[0].caption, "Initialize / Başlangıç");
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
    EXPECT_EQ(outer.Width(), 800);
    EXPECT_EQ(outer.Height(), 600);
    EXPECT_EQ(vxn::ClientOrigin.x, 0);
    EXPECT_EQ(vxn::ClientOrigin.y, 0);
}

TEST_F(MainWindowTest, StartUpStepsRunInOrderAndAnimatorsAdvanceEveryFrame) {
    std::vector<std::string> steps;
    StartupHooks::markSystemCursorShown = [&] { steps.push_back("cursor"); };
    StartupHooks::openAudio = [&](VXNMain&) { steps.push_back("audio"); };
    StartupHooks::clearModifierKeys = [&] { steps.push_back("modifiers"); };
    StartupHooks::initializePointer = [&](VXNMain& m) {
        steps.push_back("pointer " + std::to_string(m.Intervals().Count()));
    };
    StartupHooks::initializeWidgets = [&](VXNMain&) { steps.push_back("widgets"); };
    StartupHooks::advanceAnimators = [&] { steps.push_back("animators"); };
    main->Initialize("Frondel v1.2", nullptr);
    // The animator interval exists before the pointer is set up.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"cursor", "audio", "modifiers", "pointer 1", "widgets"}));
    steps.clear();
    system->AdvanceTime(1);
    main->PumpMessages();
    main->RunBeforeRender();
    main->PumpMessages(); // the clock did not move: no step
    main->RunBeforeRender();
    EXPECT_EQ(steps, std::vector<std::string>{"animators"});
}

TEST_F(MainWindowTest, StartUpWithoutHooks) {
    main->Initialize("Frondel v1.2", nullptr);
    system->AdvanceTime(5);
    main->PumpMessages();
    main->RunBeforeRender();
    EXPECT_EQ(main->Intervals().Count(), 1);
}

} // namespace
