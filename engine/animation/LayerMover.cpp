// Layer mover: a straight slide of a layer's position, stopping exactly at the target.
#include "LayerMover.h"

#include "NumberConversion.h"

#include <algorithm>

namespace vxeffects {

float StepTowards(float from, float to, float speed, int position) {
    float value = speed * static_cast<float>(position) + from;
    return from <= to ? std::min(value, to) : std::max(value, to);
}

LayerMover::LayerMover(vxn::LayerBase* layer)
    : layer(layer), currentX(layer ? static_cast<float>(layer->x) : 0.0f),
      currentY(layer ? static_cast<float>(layer->y) : 0.0f) {
    // Standing at the target from the start: an idle mover holds the layer where it is.
    fromX = toX = currentX;
    fromY = toY = currentY;
    // Handlers on either chain fire together from here on.
    AnimatorBase::Finished = Finished;
}

void LayerMover::PlaceLayer() {
    if (!layer)
        return;
    layer->x = vxn::TruncateToInt(currentX);
    layer->y = vxn::TruncateToInt(currentY);
}

void LayerMover::Move(float fromX, float fromY, float toX, float toY, int duration) {
    this->fromX = currentX = fromX;
    this->fromY = currentY = fromY;
    this->toX = toX;
    this->toY = toY;
    PlaceLayer();
    progress = 0.0f;
    if (duration > 0) {
        speedX = (toX - fromX) / static_cast<float>(duration);
        speedY = (toY - fromY) / static_cast<float>(duration);
        Play();
        return;
    }
    speedX = speedY = 0.0f;
    this->fromX = currentX = toX;
    this->fromY = currentY = toY;
    PlaceLayer();
}

void LayerMover::ProgressChanged(int position) {
    currentX = StepTowards(fromX, toX, speedX, position);
    currentY = StepTowards(fromY, toY, speedY, position);
    PlaceLayer();
}

bool LayerMover::IsFinished() {
    return currentX == toX && currentY == toY;
}

} // namespace vxeffects
