// The value slider's settings and its range rules.
#include "Slider.h"

#include "NumberConversion.h"

namespace varnaxwidgets {

Slider::Slider(SliderBP* look, IWidgetContainer& owner)
    : SliderBase(look, owner, SliderOrientation::TopAligned), Change("Change", this) {
    SliderBase::Change = Change;
    labelFlags = SliderLabels::TickMarks | SliderLabels::NumericLabels;
    trackClick = TrackClick::Jump;
    tickCount = 11;
    labelInterval = 2.5f;
    glideBase = 500;
    smallStepTime = 1000;
    largeStepTime = 500;
    labelFormat = "%.0f";
    // The display switches keep their defaults: thumb and rule, no arrow buttons.
}

void Slider::SetMinimum(float minimum) {
    model.minimum = minimum;
    RangeChanged();
}

void Slider::SetMaximum(float maximum) {
    model.maximum = maximum;
    RangeChanged();
}

void Slider::RangeChanged() {
    CountTicks();
    model.smallChange = model.Range() / 24.0f;
}

void Slider::SetTickSpacing(float spacing) {
    // Written as a negation so that NaN is refused too, and the division below never gets a zero.
    if (!(spacing > 0.0f))
        return;
    // Labels lie interval times spacing apart: going from a spacing of 10 to 5 turns 2.5 into 5,
    // still 25 units between labels.
    labelInterval *= tickSpacing / spacing;
    tickSpacing = spacing;
    CountTicks();
}

void Slider::CountTicks() {
    // A range of 100 with a spacing of 10 gives 11 ticks, the extra one for the far end.
    tickCount = vxn::TruncateToInt(NearestHalvesTowardZero(model.Range() / tickSpacing + 1.0f));
}

} // namespace varnaxwidgets
