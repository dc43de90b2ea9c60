// Base of the drawing tree: a rectangle relative to its parent with ordered sub-layers.
#pragma once

#include "LinkedList.h"

namespace vxn {

class LayerBase {
public:
    LayerBase(int x, int y, int width, int height);
    // Leaves the parent's list and lets the sub-layers go, so no dangling entry remains.
    virtual ~LayerBase();
    LayerBase(const LayerBase&) = delete;
    LayerBase& operator=(const LayerBase&) = delete;

    // Smaller keys are drawn later (on top); among equal keys the later added is on top.
    virtual void Add(LayerBase* layer, int order);
    virtual void Render();
    // Pointer events in the parent's coordinates; true when a region handled it.
    virtual bool PropagateMouseEvent(int event, int px, int py);
    virtual bool PropagateScrollEvent(int amount, int event, int px, int py);

    bool visible = true;
    LinkedList<LayerBase> layers;
    LayerBase* parent = nullptr;
    int width;
    int height;
    int x;
    int y;

protected:
    // Largest key first, so the smallest key ends up on top.
    void RenderSubLayers();
    bool StrictlyInside(int px, int py) const;
    // Offers the event to the sub-layers in ascending key order, point moved inside.
    bool PropagateToSubLayers(int event, int px, int py);
    bool ScrollSubLayers(int amount, int event, int px, int py);
    // Events that travel on outside a layer: button-ups, and clicks while a button is held.
    static bool PassesOutside(int event);
};

} // namespace vxn
