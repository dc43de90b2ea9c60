// Start-up of the widget library: the global widget layer that holds every container's
// extender and top layers, and the release of layers left behind by destroyed widgets.
#pragma once

#include "EngineServices.h"
#include "PassThroughLayer.h"

#include <cstdint>
#include <memory>

namespace vxn {
class VXNMain;
}

namespace varnaxwidgets {

class WidgetLibrary : public vxn::IWidgetService {
public:
    // Key of the global widget layer among the main object's layers: above every frame.
    static constexpr int GlobalLayerKey = -10;

    WidgetLibrary() = default;
    // Takes the global widget layer down; widgets must be gone by then.
    ~WidgetLibrary() override;
    WidgetLibrary(const WidgetLibrary&) = delete;
    WidgetLibrary& operator=(const WidgetLibrary&) = delete;

    // The main object's start-up calls it once the main window exists (hand the library to
    // Initialize in EngineServices): one widget layer the size of the main window, hung into
    // the main object with GlobalLayerKey.
    void InitializeWidgets(vxn::VXNMain& main) override;

    // The started library, or null.
    static WidgetLibrary* Running();

    vxn::WidgetLayer* GlobalLayer() const { return globalLayer.get(); }

private:
    std::unique_ptr<PassThroughLayer> globalLayer;
};

// The running library's global widget layer, or null before start-up.
vxn::WidgetLayer* GlobalWidgetLayer();

// The main object's frame time in milliseconds (0 without a main object).
std::uint32_t FrameTime();

// The main window's client size (1000 by 700 without a main object).
int ScreenWidth();
int ScreenHeight();

} // namespace varnaxwidgets
