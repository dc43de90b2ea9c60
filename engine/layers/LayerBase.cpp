// Layer tree: adding, drawing order and pointer propagation through plain layers.
#include "LayerBase.h"

#include "DrawingState.h"
#include "PointerMessages.h"

namespace vxn {

LayerBase::LayerBase(int x, int y, int width, int height)
    : width(width), height(height), x(x), y(y) {}

LayerBase::~LayerBase() {
    if (parent)
        parent->layers.Remove(this);
    auto it = layers.First();
    while (LayerBase* child = it.Next())
        child->parent = nullptr;
}

void LayerBase::Add(LayerBase* layer, int order) {
    if (!layer)
        return;
    layer->parent = this;
    layers.Add(layer, static_cast<float>(order));
}

void LayerBase::Render() {
    DrawingState& state = DrawingState::Current();
    state.offsetX += x;
    state.offsetY += y;
    if (visible)
        RenderSubLayers();
    state.offsetX -= x;
    state.offsetY -= y;
}

void LayerBase::RenderSubLayers() {
    auto it = layers.OrderedLast();
    while (LayerBase* layer = it.Next())
        layer->Render();
}

bool LayerBase::StrictlyInside(int px, int py) const {
    long long right = static_cast<long long>(x) + width;
    long long bottom = static_cast<long long>(y) + height;
    return x < px && px < right && y < py && py < bottom;
}

bool LayerBase::PassesOutside(int event) {
    return (event & 16) != 0 || ((event & (1 | 2 | 4 | 32)) != 0 && HasPressedRegion());
}

bool LayerBase::PropagateToSubLayers(int event, int px, int py) {
    auto it = layers.OrderedFirst();
    while (LayerBase* layer = it.Next())
        if (layer->PropagateMouseEvent(event, px - x, py - y))
            return true;
    return false;
}

bool LayerBase::ScrollSubLayers(int amount, int event, int px, int py) {
    auto it = layers.OrderedFirst();
    while (LayerBase* layer = it.Next())
        if (layer->PropagateScrollEvent(amount, event, px - x, py - y))
            return true;
    return false;
}

bool LayerBase::PropagateMouseEvent(int event, int px, int py) {
    if (!visible)
        return false;
    if (!StrictlyInside(px, py) && !PassesOutside(event))
        return false;
    return PropagateToSubLayers(event, px, py);
}

bool LayerBase::PropagateScrollEvent(int amount, int event, int px, int py) {
    if (!visible || !StrictlyInside(px, py))
        return false;
    return ScrollSubLayers(amount, event, px, py);
}

} // namespace vxn
