// Base of the drawing tree: a rectangle relative to its parent with ordered sub-layers.
#pragma once

#include "FrameSignature.h"
#include "LinkedList.h"
#include "Watchable.h"

namespace vxn {

class LayerBase {
public:
    LayerBase(int x, int y, int width, int height);
    // Leaves the parent's list and lets the sub-layers go, so no dangling entry remains.
    virtual ~LayerBase();
    LayerBase(const LayerBase&) = delete;
    LayerBase& operator=(const LayerBase&) = delete;

    // Smaller keys are drawn later (on top); among equal keys the later added is on top.
    // A layer that has a parent leaves it first: a layer is in one list only.
    virtual void Add(LayerBase* layer, int order);
    virtual void Render();
    // Pointer events in the parent's coordinates; true when a region handled it.
    virtual bool PropagateMouseEvent(int event, int px, int py);
    virtual bool PropagateScrollEvent(int amount, int event, int px, int py);
    // Adds to the frame's signature everything Render would draw for this layer and its
    // sub-layers, in drawing order; false when the layer cannot tell, and the frame is then
    // drawn. A kind that draws in a Render of its own overrides this too: kinds made from
    // this class that do not are taken as unable to tell.
    virtual bool Describe(FrameSignature& signature) const;

    // Takes a sub-layer out of the tree (it is not destroyed). During a walk over the
    // sub-layers its entry stays, empty, until the walk ends.
    void RemoveLayer(LayerBase* layer);

    bool visible = true;
    // Change it through Add and RemoveLayer only: walks may be running over it.
    LinkedList<LayerBase> layers;
    LayerBase* parent = nullptr;
    int width;
    int height;
    int x;
    int y;

protected:
    // Marks a walk over the sub-layers, or any call into handlers that may change them:
    // removals wait for the outermost walk to end, and the walk learns when a handler
    // destroyed this layer.
    class Walk {
    public:
        explicit Walk(LayerBase& layer) : layer(layer), watcher(layer.life) {}
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        bool Gone() const { return watcher.Gone(); }

    private:
        LayerBase& layer;
        Watcher watcher;
    };

    // Largest key first, so the smallest key ends up on top.
    void RenderSubLayers();
    // The description of a plain layer, whatever kind this one is.
    bool DescribeLayer(FrameSignature& signature) const;
    // The start of every layer's description; false when the layer draws nothing.
    bool DescribePlacement(FrameSignature& signature, SignatureTag kind, bool clipping) const;
    // The sub-layers in drawing order, then the end of the list.
    bool DescribeSubLayers(FrameSignature& signature) const;
    bool StrictlyInside(int px, int py) const;
    // Offers the event to the sub-layers in ascending key order, point moved inside; the
    // walk tells the caller whether this layer still exists afterwards.
    bool PropagateToSubLayers(Walk& walk, int event, int px, int py);
    bool ScrollSubLayers(Walk& walk, int amount, int event, int px, int py);
    // Events that travel on outside a layer: button-ups, and clicks while a button is held.
    static bool PassesOutside(int event);

private:
    // The walk of both: sub-layers in ascending key order, until one takes the event.
    template <class Offer> bool OfferToSubLayers(Walk& walk, int px, int py, Offer offer);
    // Drops the entries of sub-layers removed during a walk.
    void DropRemovedEntries();

    Watchable life;
    bool removedDuringWalk = false;
};

} // namespace vxn
