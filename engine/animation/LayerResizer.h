// Slides a layer's position and size from one rectangle to another over a given time.
#pragma once

#include "AnimatorBase.h"
#include "EffectChain.h"
#include "LayerBase.h"

namespace vxeffects {

struct ResizerRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class LayerResizer : public vxn::AnimatorBase {
public:
    // Starts at the layer's rectangle, standing still. The layer is not owned.
    explicit LayerResizer(vxn::LayerBase* layer);

    // Over duration milliseconds; 0 (or less) gives the layer the target rectangle at once.
    void Resize(int duration, float fromX, float fromY, float fromWidth, float fromHeight,
                float toX, float toY, float toWidth, float toHeight);
    void ProgressChanged(int position) override;
    bool IsFinished() override;

    // The resizer's own chain, whose handlers may take the LayerResizer itself; the base's
    // "Finished" is linked to it.
    EffectChain<LayerResizer> Finished{"Finished", this};
    vxn::LayerBase* layer;
    ResizerRect from;
    ResizerRect to;
    ResizerRect current;
    ResizerRect speeds;

private:
    void PlaceLayer();
};

} // namespace vxeffects
