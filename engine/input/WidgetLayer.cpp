// Widget layers: pointer events pass through the sub-layers before the layer's own regions.
#include "WidgetLayer.h"

#include "PointerEvents.h"
#include "PointerState.h"

namespace vxn {

// Passes each event to the sub-layers first and then to the layer's own regions, with the point
// shifted from the parent's coordinates to the layer's. Points outside the rectangle normally stop
// here, but releases and held-button events can go on so that a drag can finish.
WidgetLayer::WidgetLayer(int x, int y, int width, int height) : Basic2DLayer(x, y, width, height) {}

bool WidgetLayer::Inside(int px, int py) const {
    return StrictlyInside(px, py);
}

// Move is 39, which shares bits with HeldBits, so moves also travel while a region is pressed.
// Extra1 down, 64 | 8 = 72, shares none and stays inside.
bool WidgetLayer::TravelsOutside(int event) {
    return (event & PointerEvent::Up) ||
           ((event & PointerEvent::HeldBits) && PointerState::Instance().pressed);
}

bool WidgetLayer::ReachesOwnRegionsOutside(int event) const {
    if (event & PointerEvent::Up)
        return true;
    const MouseEventObject* pressed = PointerState::Instance().pressed;
    return (event & PointerEvent::HeldBits) && pressed && pressed->owner == this;
}

bool WidgetLayer::PropagateMouseEvent(int event, int px, int py) {
    if (!visible)
        return false;
    if (!Inside(px, py) && !TravelsOutside(event))
        return false;
    Walk walk(*this);
    if (PropagateToSubLayers(walk, event, px, py))
        return true;
    // A handler below may have closed this layer, or hidden it (a closing frame, say).
    if (walk.Gone() || !visible)
        return false;
    if (Inside(px, py) || ReachesOwnRegionsOutside(event))
        return BasicPointerTarget::PropagateMouseEvent(event, px - x, py - y);
    return false;
}

bool WidgetLayer::PropagateScrollEvent(int amount, int event, int px, int py) {
    if (!visible || !Inside(px, py))
        return false;
    Walk walk(*this);
    if (ScrollSubLayers(walk, amount, event, px, py))
        return true;
    // The rectangle is tested again because a handler may have moved the layer. Wheel events have
    // no exception for outside points.
    if (walk.Gone() || !visible || !Inside(px, py))
        return false;
    return BasicPointerTarget::PropagateScrollEvent(amount, event, px - x, py - y);
}

} // namespace vxn
