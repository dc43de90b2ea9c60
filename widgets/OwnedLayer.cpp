// Deferred release of the library's layers, and small edits of a layer's place in its parent.
#include "OwnedLayer.h"

#include <vector>

namespace varnaxwidgets {

namespace {

std::vector<std::unique_ptr<vxn::LayerBase>>& Retired() {
    static std::vector<std::unique_ptr<vxn::LayerBase>> retired;
    return retired;
}

} // namespace

void RetireLayer::operator()(vxn::LayerBase* layer) const {
    if (!layer)
        return;
    layer->visible = false;
    Retired().emplace_back(layer);
}

void ReleaseRetiredLayers() {
    // Deleting a layer deletes nothing else, so the list does not grow under this walk.
    std::vector<std::unique_ptr<vxn::LayerBase>> releasing;
    releasing.swap(Retired());
}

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
