// The editor started in-process for end-to-end tests: the engine on the scripted window
// system, drawing through a real OpenGL context, the built theme, and a fresh editor for
// every test in a working folder of its own. Input goes in as window messages, pictures
// come back from the frame buffer. Skipped without a display. FRONDEL_EDITOR_PICTURES=folder
// keeps each test's last frame there as a PNG.
#pragma once

#include "AppState.h"
#include "ScratchFolder.h"
#include "ScriptedWindowSystem.h"
#include "UI.h"
#include "VXNMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace editortest {

// Scripted messages, clock and cursor, but a real window and OpenGL context. The frames
// are never shown: the back buffer keeps the last one for reading back.
class GLScriptedWindowSystem : public platform::ScriptedWindowSystem {
public:
    bool CreateWindow(const platform::WindowOptions& options) override;
    void ShowWindow() override;
    bool CreateGLContext(int bits) override;

private:
    std::unique_ptr<platform::WindowSystem> real = platform::CreateSdlWindowSystem();
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// Windows virtual-key codes.
namespace Vk {
inline constexpr std::uint32_t Enter = 0x0D, Escape = 0x1B, Down = 0x28;
}

class EditorFixture : public ::testing::Test {
protected:
    // Start-up steps 1 to 9, once for the process (the engine outlives every test).
    static void SetUpTestSuite();
    // A working folder with the default leaf and the save and svg folders, and step 10.
    void SetUp() override;
    void TearDown() override;

    // One pass of the frame loop, after the clock moved on.
    void Frame(std::uint32_t advance = 10);
    void Frames(int count);

    // The widget's place in the window: its layer's position summed over its parents.
    static Box Place(const varnaxwidgets::IWidgetObject& widget);
    static Box Place(const vxn::LayerBase& layer, int width, int height);
    void MoveTo(int x, int y);
    // A left button message at the place, and the frame that handles it.
    void Press(platform::MessageType type, int x, int y);
    void ClickAt(int x, int y);
    // A click in the middle of the widget.
    void Click(const varnaxwidgets::IWidgetObject& widget);
    // Clicks the widget of the container that shows the text (a tab, a radio button).
    void ClickText(varnaxwidgets::IWidgetContainer& container, const std::string& text);
    void Key(std::uint32_t vk);
    // Each character as the window reports typed text.
    void Type(const std::string& text);

    // The last frame drawn, as colours by window position.
    std::vector<Rgb> Screenshot() const;
    static int Count(const std::vector<Rgb>& pixels, const Box& box, bool (*test)(Rgb));
    // Writes the last frame as a PNG (to look at the editor while writing tests).
    void SavePicture(const std::string& path) const;

    // The message boxes shown since the test began.
    std::vector<platform::ScriptedWindowSystem::MessageBoxRecord> MessageBoxes() const {
        const auto& all = system->MessageBoxes();
        return {all.begin() + static_cast<std::ptrdiff_t>(boxesBefore), all.end()};
    }
    std::string Read(const std::string& file) const { return ReadFileBytes(folder / file); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(folder / file); }

    static vxn::VXNMain* main;
    static GLScriptedWindowSystem* system;
    // Start-up went through: the theme is loaded and the registry filled.
    static bool ready;
    ScratchFolder folder;
    std::filesystem::path startFolder;
    std::size_t boxesBefore = 0;
    std::unique_ptr<AppState> state;
    std::unique_ptr<UI> ui;
};

// The blade fill of the preview, blurred a little by the half-size drawing.
bool IsLeafGreen(Rgb colour);

} // namespace editortest
