// The scrollbar's settings and the scroller's view of its value.
#include "Scrollbar.h"

#include "NumberConversion.h"

#include <algorithm>
#include <cstdint>

namespace varnaxwidgets {
namespace {

// Clamps before narrowing, since ten times a large maximum does not fit 32 bits.
std::int32_t Milliseconds(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

Scrollbar::Scrollbar(SliderBP* look, IWidgetContainer& owner)
    : SliderBase(look, owner, SliderOrientation::VerticalCentred), change("change", this) {
    IScroller::change = change;
    SliderBase::Change.Register(this, &Scrollbar::SliderChanged);
    labelFlags = 0;
    trackClick = TrackClick::Page;
    SetPartActive(SliderPart::Indicator, false);
    SetPartActive(SliderPart::TickLabels, false);
    model.minimum = 0.0f;
    model.maximum = 100.0f;
    model.quantum = 1.0f;
    glideBase = 100;
    glidePerTrack = 0;
    model.smallChange = 5.0f;
    model.largeChange = 50.0f;
    SetDisplay({true, true, true, false});
    // Also derives the step times and the glide base from the range, here 200 ms, 1000 ms and 100.
    SetMax(100);
    // Scroller value 0 is slider value 100, so the bar starts at the top.
    SetValue(0);
}

void Scrollbar::SliderChanged(slider_change_event_params, SliderBase&, Any, std::string) {
    change.Fire(empty_event_params{});
}

// The mapping is its own inverse, so GetValue uses it to turn a slider value back into a scroller
// value: at maximum 100, 70 gives 30 and 30 gives 70.
float Scrollbar::SliderValueFor(float scrollerValue) const {
    return inversion == Inversion::FromMaximum ? model.maximum - scrollerValue : scrollerValue;
}

void Scrollbar::SetMax(int max) {
    // Has to be read before the maximum changes, because the conversion depends on it. With slider
    // value 70 of 100 the scroller value is 30; a new maximum of 200 then puts the slider at 170,
    // which is still 30 from the top.
    float scrollerValue = static_cast<float>(GetValue());
    model.maximum = static_cast<float>(max);
    // The whole range in 2 ms (large steps) and 10 ms (small steps) per unit.
    largeStepTime = Milliseconds(std::int64_t{max} * 1000 / 500);
    smallStepTime = Milliseconds(std::int64_t{max} * 1000 / 100);
    glideBase = largeStepTime / 2;
    SliderBase::SetValue(SliderValueFor(scrollerValue));
}

void Scrollbar::SetValue(int value) {
    SliderBase::SetValue(SliderValueFor(static_cast<float>(value)));
}

int Scrollbar::GetValue() {
    // Drops the fraction: slider value 69.5 of 100 is 30.5 from the top and reads as 30.
    return vxn::TruncateToInt(SliderValueFor(model.value));
}

void Scrollbar::SetLargeChange(int largeChange) {
    // The stored large change is left as it was; only the click mode switches.
    if (largeChange <= 0) {
        trackClick = TrackClick::Jump;
        return;
    }
    trackClick = TrackClick::Page;
    model.largeChange = static_cast<float>(largeChange);
}

void Scrollbar::ScrollDown(int count) {
    // Works on the slider value, which falls as the scroller value grows: from the top, a count of
    // 2 with small change 5 takes the slider from 100 to 90 and the scroller value from 0 to 10.
    SliderBase::SetValue(model.value - static_cast<float>(count) * model.smallChange);
}

void Scrollbar::ScrollUp(int count) {
    SliderBase::SetValue(model.value + static_cast<float>(count) * model.smallChange);
}

} // namespace varnaxwidgets
