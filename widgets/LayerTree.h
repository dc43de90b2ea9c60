// Small edits of a layer's place among its siblings.
#pragma once

#include "LayerBase.h"

namespace varnaxwidgets {

// Takes a layer out of its parent's list (nothing when it has none).
void Unhook(vxn::LayerBase& layer);
// Gives a layer a new key among its siblings.
void SetLayerKey(vxn::LayerBase& layer, float key);
// The layer's key among its siblings; 0 without a parent.
float LayerKey(const vxn::LayerBase& layer);

} // namespace varnaxwidgets
