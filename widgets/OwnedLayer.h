// Layers owned by the widget library. A click handler may destroy the widget it clicked, or
// the frame around it, while the engine is still walking those layers and their regions; so
// a released layer is only hidden at once, stays in its parent's list, and is deleted before
// the next frame is drawn, when no walk can be inside it.
#pragma once

#include "LayerBase.h"

#include <memory>
#include <utility>

namespace varnaxwidgets {

struct RetireLayer {
    void operator()(vxn::LayerBase* layer) const;
};

template <class L> using OwnedLayer = std::unique_ptr<L, RetireLayer>;

template <class L, class... Args> OwnedLayer<L> MakeLayer(Args&&... args) {
    return OwnedLayer<L>(new L(std::forward<Args>(args)...));
}

// Deletes the layers retired so far; the library runs it before every frame.
void ReleaseRetiredLayers();

} // namespace varnaxwidgets
