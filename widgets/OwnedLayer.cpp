// Deferred release of the library's layers.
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
    // Taken out first, so a layer retired while these are deleted waits for the next round.
    std::vector<std::unique_ptr<vxn::LayerBase>> releasing;
    releasing.swap(Retired());
}

} // namespace varnaxwidgets
