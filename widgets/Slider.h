// The plain value slider: thumb along the top of its rule, tick marks and numeric labels, a
// click on the rule jumps to the pointer; the minimum, maximum and tick spacing keep the tick
// count and the small change in step with the range.
#pragma once

#include "SliderBase.h"

namespace varnaxwidgets {

class Slider : public SliderBase {
public:
    Slider(SliderBP* blueprint, IWidgetContainer& container);

    // Each stores the bound, then the tick count (one tick per tick spacing, ends included)
    // and the small change (a 24th of the range) follow.
    void SetMinimum(float minimum);
    void SetMaximum(float maximum);
    // Scales the label interval so the labels stay at the same values; 0 or less is refused.
    void SetTickSpacing(float spacing);
    float TickSpacing() const { return tickSpacing; }

    // The base chain is linked to this one.
    ChangeChain Change;

private:
    void RangeChanged();
    void CountTicks();

    float tickSpacing = 10.0f;
};

} // namespace varnaxwidgets
