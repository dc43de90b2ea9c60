// Slides a layer's position from one point to another over a given time.
#pragma once

#include "AnimatorBase.h"
#include "EffectChain.h"
#include "LayerBase.h"

namespace vxeffects {

// speed * position + from, held at to once it gets there (from either side).
float StepTowards(float from, float to, float speed, int position);

class LayerMover : public vxn::AnimatorBase {
public:
    // Starts where the layer is, standing still. The layer is not owned.
    explicit LayerMover(vxn::LayerBase* layer);

    // Over duration milliseconds; 0 (or less) puts the layer at the target at once.
    void Move(float fromX, float fromY, float toX, float toY, int duration);
    void ProgressChanged(int position) override;
    bool IsFinished() override;

    // The mover's own chain, whose handlers may take the LayerMover itself; the base's
    // "Finished" is linked to it, so both reach the same handlers.
    EffectChain<LayerMover> Finished{"Finished", this};
    vxn::LayerBase* layer;
    float fromX = 0.0f;
    float fromY = 0.0f;
    float toX = 0.0f;
    float toY = 0.0f;
    float currentX;
    float currentY;
    float speedX = 0.0f;
    float speedY = 0.0f;

private:
    void PlaceLayer();
};

} // namespace vxeffects
