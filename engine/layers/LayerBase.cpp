// Layer tree: adding, drawing order and pointer propagation through plain layers.
#include "LayerBase.h"

#include "DrawingState.h"
#include "PointerMessages.h"

#include <GL/gl.h>

#include <typeinfo>

namespace vxn {

// Keeps a tree of rectangles, draws it from back to front and offers pointer events from front to
// back, with positions relative to the parent. Drawing and describing walk the ordered list from
// its last node, events from its first, so the layer on top is drawn last and asked first.
// Handlers may remove or destroy layers in the middle of a walk, so a Walk on the stack delays the
// removal of entries and tells whether the layer still exists. Describe has to follow the order of
// Render, or a changed frame could pass as unchanged.
LayerBase::LayerBase(int x, int y, int width, int height)
    : width(width), height(height), x(x), y(y) {}

LayerBase::~LayerBase() {
    if (parent)
        parent->RemoveLayer(this);
    // Sub-layers are not owned. Clearing their parent pointer keeps their own destructors from
    // calling into this layer after it is gone.
    for (auto* node = layers.FirstNode(); node; node = node->next)
        if (node->item)
            node->item->parent = nullptr;
}

LayerBase::Walk::~Walk() {
    // Gone comes first because the layer reference is dead once a handler has destroyed the layer.
    // An inner walk leaves the emptied entries alone, since an outer loop may still stand on one.
    if (!watcher.Gone() && watcher.Outermost() && layer.removedDuringWalk)
        layer.DropRemovedEntries();
}

void LayerBase::Add(LayerBase* layer, int order) {
    if (!layer)
        return;
    // Adding a layer again to the same parent also goes through here, so it gets the new order
    // instead of a second entry.
    if (layer->parent)
        layer->parent->RemoveLayer(layer);
    layer->parent = this;
    layers.Add(layer, static_cast<float>(order));
}

void LayerBase::RemoveLayer(LayerBase* layer) {
    auto* node = layer ? layers.FindNode(layer) : nullptr;
    if (!node)
        return;
    layer->parent = nullptr;
    if (!life.Watched()) {
        layers.Remove(node);
        return;
    }
    // A walk may be standing on this entry or the next: empty it, drop it when the walk ends.
    node->item = nullptr;
    removedDuringWalk = true;
}

void LayerBase::DropRemovedEntries() {
    removedDuringWalk = false;
    // The search starts afresh after each removal, so no pointer to a removed node is followed.
    while (auto* node = layers.FindNode(nullptr))
        layers.Remove(node);
}

void LayerBase::Render() {
    DrawingState& state = DrawingState::Current();
    // The offset repeats the matrix shift in whole pixels because the scissor box ignores the
    // matrix. A layer at (10, 5) under an offset of (100, 50) draws its sub-layers at (110, 55).
    state.offsetX += x;
    state.offsetY += y;
    // Drawing layers place themselves by the matrix: an offset here moves them along.
    bool moved = x != 0 || y != 0;
    if (moved) {
        glPushMatrix();
        glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    }
    if (visible)
        RenderSubLayers();
    if (moved)
        glPopMatrix();
    state.offsetX -= x;
    state.offsetY -= y;
}

void LayerBase::RenderSubLayers() {
    Walk walk(*this);
    for (auto* node = layers.OrderedLastNode(); node && !walk.Gone(); node = node->orderedPrev)
        if (node->item)
            node->item->Render();
}

bool LayerBase::Describe(FrameSignature& signature) const {
    // A kind made from this one may draw in a Render of its own.
    return typeid(*this) == typeid(LayerBase) && DescribeLayer(signature);
}

bool LayerBase::DescribeLayer(FrameSignature& signature) const {
    // A hidden layer is completely described by its tag and flag, so this is a success and not a
    // layer that cannot tell.
    if (!DescribePlacement(signature, SignatureTag::PlainLayer, false))
        return true;
    return DescribeSubLayers(signature);
}

bool LayerBase::DescribePlacement(FrameSignature& signature, SignatureTag kind,
                                  bool clipping) const {
    signature.Add(kind);
    signature.Add(visible);
    if (!visible)
        return false;
    // The clip, offset and scissor box follow from these and the parents' placements.
    signature.Add(x);
    signature.Add(y);
    signature.Add(clipping);
    // The size matters to the picture only as a clip, so resizing a layer that does not clip
    // leaves the record unchanged.
    if (clipping) {
        signature.Add(width);
        signature.Add(height);
    }
    return true;
}

bool LayerBase::DescribeSubLayers(FrameSignature& signature) const {
    for (auto* node = layers.OrderedLastNode(); node; node = node->orderedPrev)
        if (node->item && !node->item->Describe(signature))
            return false;
    // Without this mark a sub-layer of this layer and a sibling following it could give the same
    // record.
    signature.Add(SignatureTag::EndOfLayers);
    return true;
}

bool LayerBase::StrictlyInside(int px, int py) const {
    // Summed in long long because x plus a width near the int limit would overflow. The borders
    // are outside: with x 10 and width 100, px from 11 to 109 passes.
    long long right = static_cast<long long>(x) + width;
    long long bottom = static_cast<long long>(y) + height;
    return x < px && px < right && y < py && py < bottom;
}

bool LayerBase::PassesOutside(int event) {
    return (event & 16) != 0 || ((event & (1 | 2 | 4 | 32)) != 0 && HasPressedRegion());
}

template <class Offer> bool LayerBase::OfferToSubLayers(Walk& walk, int px, int py, Offer offer) {
    int inX = px - x;
    int inY = py - y;
    for (auto* node = layers.OrderedFirstNode(); node; node = node->orderedNext) {
        if (!node->item)
            continue;
        bool handled = offer(*node->item, inX, inY);
        // The handler may have destroyed this layer and its list, so Gone is asked before
        // orderedNext is read.
        if (handled || walk.Gone())
            return handled;
    }
    return false;
}

bool LayerBase::PropagateToSubLayers(Walk& walk, int event, int px, int py) {
    return OfferToSubLayers(walk, px, py, [event](LayerBase& layer, int inX, int inY) {
        return layer.PropagateMouseEvent(event, inX, inY);
    });
}

bool LayerBase::ScrollSubLayers(Walk& walk, int amount, int event, int px, int py) {
    return OfferToSubLayers(walk, px, py, [amount, event](LayerBase& layer, int inX, int inY) {
        return layer.PropagateScrollEvent(amount, event, inX, inY);
    });
}

bool LayerBase::PropagateMouseEvent(int event, int px, int py) {
    if (!visible)
        return false;
    if (!StrictlyInside(px, py) && !PassesOutside(event))
        return false;
    Walk walk(*this);
    return PropagateToSubLayers(walk, event, px, py);
}

bool LayerBase::PropagateScrollEvent(int amount, int event, int px, int py) {
    // Scrolling has no exception like PassesOutside: beyond the rectangle it is refused whatever
    // the event bits are.
    if (!visible || !StrictlyInside(px, py))
        return false;
    Walk walk(*this);
    return ScrollSubLayers(walk, amount, event, px, py);
}

} // namespace vxn
