// A widget layer that only holds other layers (the global widget layer, a container's base,
// top, content and clip layers). The engine's region dispatch answers a button-down, a double
// click or a wheel inside any widget layer as handled, even one without regions, so a
// screen-sized holder in front of the frames would swallow every press; while such a layer
// has no regions of its own, events pass through it as through a plain layer.
#pragma once

#include "WidgetLayer.h"

namespace varnaxwidgets {

class PassThroughLayer : public vxn::WidgetLayer {
public:
    using vxn::WidgetLayer::WidgetLayer;

    bool PropagateMouseEvent(int event, int px, int py) override {
        if (regions.GetCount() == 0)
            return vxn::LayerBase::PropagateMouseEvent(event, px, py);
        return vxn::WidgetLayer::PropagateMouseEvent(event, px, py);
    }

    bool PropagateScrollEvent(int amount, int event, int px, int py) override {
        if (regions.GetCount() == 0)
            return vxn::LayerBase::PropagateScrollEvent(amount, event, px, py);
        return vxn::WidgetLayer::PropagateScrollEvent(amount, event, px, py);
    }
};

} // namespace varnaxwidgets
