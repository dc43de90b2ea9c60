// Unhooking a layer and reading or changing its key in the parent's list.
#include "LayerTree.h"

namespace varnaxwidgets {

void Unhook(vxn::LayerBase& layer) {
    if (!layer.parent)
        return;
    layer.parent->layers.Remove(&layer);
    layer.parent = nullptr;
}

void SetLayerKey(vxn::LayerBase& layer, float key) {
    if (!layer.parent)
        return;
    if (auto* node = layer.parent->layers.FindNode(&layer))
        layer.parent->layers.SetOrder(node, key);
}

float LayerKey(const vxn::LayerBase& layer) {
    if (!layer.parent)
        return 0.0f;
    auto* node = layer.parent->layers.FindNode(const_cast<vxn::LayerBase*>(&layer));
    return node ? node->order : 0.0f;
}

} // namespace varnaxwidgets
