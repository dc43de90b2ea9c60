// The editor's entry routine: the start-up steps in their fixed order, then the frame loop
// until Quit or the closed window clears the running flag.
#include "AppState.h"
#include "AudioService.h"
#include "Basic2DLayer.h"
#include "EditorTexts.h"
#include "Pointer.h"
#include "ProgramIcon.h"
#include "ResizableRect.h"
#include "ResourceFile.h"
#include "ThemeFile.h"
#include "ThemeRegistry.h"
#include "UI.h"
#include "VXNMain.h"
#include "WidgetKinds.h"
#include "WidgetLibrary.h"

#include <cstdio>

namespace {

// Made before the entry routine runs and never torn down: what the process holds until it
// ends, reachable from here.
AppState* const state = new AppState;
vxn::AudioService* const audio = new vxn::AudioService;
varnaxwidgets::WidgetLibrary* const widgets = new varnaxwidgets::WidgetLibrary;
vxr::ResourceFile* theme = nullptr;

constexpr int IconSize = 64;
constexpr int BackgroundOrder = 10;

void StopRunning(empty_event_params, Empty&, Any, std::string) {
    state->running = false;
}

// Without a window there is nothing to show and nothing that could end the loop.
int NoWindow() {
    std::fputs("frondel: cannot open the editor window: no display, or no OpenGL on it\n", stderr);
    return 1;
}

// The editor cannot be drawn without its looks.
int NoTheme(vxn::VXNMain& engine, const ThemeResult& result) {
    std::string text = "Cannot load the widget theme " + result.Description();
    std::fprintf(stderr, "frondel: %s\n", text.c_str());
    engine.System().ShowMessageBox(text, "Frondel");
    return 1;
}

} // namespace

int main() {
    // 1. The main object, the process-wide one from now on.
    auto* engine = new vxn::VXNMain(platform::CreateSdlWindowSystem());
    // 2. The window title.
    std::string title = WindowTitle();
    // 3. The program's icon.
    ProgramIcon icon(IconSize);
    // 4. Window, OpenGL context, audio, animators, the engine pointer, the widget library.
    engine->Initialize(title, &icon.Icon(), {audio, widgets});
    if (!engine->deviceContext)
        return NoWindow();
    // 5. Closing the window ends the loop.
    vxn::WindowDestroyed.Register(StopRunning);
    // 6. The widget theme: its loaders, the file found, loaded and prepared for drawing;
    // 7. the theme registry filled from it. Every widget from here on takes its looks there.
    theme = new vxr::ResourceFile;
    varnaxwidgets::RegisterWidgetLoaders(*theme);
    if (ThemeResult loaded = LoadTheme(*theme, *engine, Theme()); !loaded)
        return NoTheme(*engine, loaded);
    // 8. The engine draws its own pointer, of type 1.
    vxn::ChangePointer(1);
    vxn::ShowPointer();
    // 9. The background layer, drawn once over the whole window.
    vxn::Basic2DLayer background(0, 0, engine->width, engine->height);
    engine->Add(&background, BackgroundOrder);
    varnaxwidgets::ResizableRect backgroundLook(*Theme().Background());
    backgroundLook.Draw(background, 0, 0, engine->width, engine->height, 0);
    // 10. The editor window.
    UI ui(*state);
    // 11. The frame loop.
    while (state->running) {
        engine->PumpMessages();
        ui.root->Draw();
        engine->RunBeforeRender();
        engine->Render();
        engine->AfterRender.Fire(empty_event_params{});
        engine->System().Sleep(1);
    }
    // 12. The editor and the background end here; the rest ends with the process.
    return 0;
}
