// A drawing layer that also owns pointer regions: events reach its sub-layers first,
// then its own regions.
#pragma once

#include "Basic2DLayer.h"
#include "BasicPointerTarget.h"

namespace vxn {

class WidgetLayer : public BasicPointerTarget, public Basic2DLayer {
public:
    WidgetLayer(int x, int y, int width, int height);

    // Both bases' propagation lands here; the point is in the parent's coordinates.
    bool PropagateMouseEvent(int event, int px, int py) override;
    bool PropagateScrollEvent(int amount, int event, int px, int py) override;

private:
    // Whether an event outside the rectangle still goes on, to sub-layers or to regions.
    static bool TravelsOutside(int event);
    bool ReachesOwnRegionsOutside(int event) const;
    bool Inside(int px, int py) const;
};

} // namespace vxn
