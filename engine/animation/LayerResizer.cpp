// Layer resizer: a straight slide of a layer's rectangle, stopping exactly at the target.
#include "LayerResizer.h"

#include "LayerMover.h"
#include "NumberConversion.h"

namespace vxeffects {

namespace {

ResizerRect RectOf(const vxn::LayerBase* layer) {
    if (!layer)
        return {};
    return {static_cast<float>(layer->x), static_cast<float>(layer->y),
            static_cast<float>(layer->width), static_cast<float>(layer->height)};
}

bool operator==(const ResizerRect& a, const ResizerRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

LayerResizer::LayerResizer(vxn::LayerBase* layer)
    : layer(layer), from(RectOf(layer)), to(from), current(from) {
    // Standing at the target from the start: an idle resizer keeps the layer's rectangle.
    // Handlers on either chain fire together from here on.
    AnimatorBase::Finished = Finished;
}

void LayerResizer::PlaceLayer() {
    if (!layer)
        return;
    layer->x = vxn::FloorToInt(current.x);
    layer->y = vxn::FloorToInt(current.y);
    layer->width = vxn::FloorToInt(current.width);
    layer->height = vxn::FloorToInt(current.height);
}

void LayerResizer::Resize(int duration, float fromX, float fromY, float fromWidth, float fromHeight,
                          float toX, float toY, float toWidth, float toHeight) {
    from = current = {fromX, fromY, fromWidth, fromHeight};
    to = {toX, toY, toWidth, toHeight};
    PlaceLayer();
    progress = 0.0f;
    if (duration > 0) {
        float time = static_cast<float>(duration);
        speeds = {(to.x - from.x) / time, (to.y - from.y) / time, (to.width - from.width) / time,
                  (to.height - from.height) / time};
        Play();
        return;
    }
    speeds = {};
    from = current = to;
    PlaceLayer();
}

void LayerResizer::ProgressChanged(int position) {
    current = {StepTowards(from.x, to.x, speeds.x, position),
               StepTowards(from.y, to.y, speeds.y, position),
               StepTowards(from.width, to.width, speeds.width, position),
               StepTowards(from.height, to.height, speeds.height, position)};
    PlaceLayer();
}

bool LayerResizer::IsFinished() {
    return current == to;
}

} // namespace vxeffects
