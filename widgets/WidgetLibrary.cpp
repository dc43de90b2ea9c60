// The widget library's start-up and the per-frame release of retired layers.
#include "WidgetLibrary.h"

#include "OwnedLayer.h"
#include "VXNMain.h"

namespace varnaxwidgets {

namespace {

WidgetLibrary* running = nullptr;

void ReleaseBeforeFrame(empty_event_params, vxn::VXNMain&, Any, std::string) {
    ReleaseRetiredLayers();
}

} // namespace

WidgetLibrary::~WidgetLibrary() {
    if (running == this)
        running = nullptr;
    ReleaseRetiredLayers();
}

void WidgetLibrary::InitializeWidgets(vxn::VXNMain& main) {
    ReleaseRetiredLayers();
    globalLayer = std::make_unique<PassThroughLayer>(0, 0, main.width, main.height);
    main.Add(globalLayer.get(), GlobalLayerKey);
    // Pointer and keyboard walks all run inside message dispatch, which has ended by now.
    main.BeforeRender.Register(ReleaseBeforeFrame);
    running = this;
}

WidgetLibrary* WidgetLibrary::Running() {
    return running;
}

vxn::WidgetLayer* GlobalWidgetLayer() {
    return running ? running->GlobalLayer() : nullptr;
}

std::uint32_t FrameTime() {
    vxn::VXNMain* main = vxn::VXNMain::Instance();
    return main ? main->CurrentTime : 0;
}

int ScreenWidth() {
    vxn::VXNMain* main = vxn::VXNMain::Instance();
    return main ? main->width : 1000;
}

int ScreenHeight() {
    vxn::VXNMain* main = vxn::VXNMain::Instance();
    return main ? main->height : 700;
}

} // namespace varnaxwidgets
