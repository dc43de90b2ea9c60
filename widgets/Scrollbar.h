// The vertical scrollbar a frame scrolls its content with: a slider with arrow buttons whose
// scroller value counts from the top, so it is the distance of the slider value from the
// maximum; a new maximum keeps the scroller value, so the content stays where it is.
#pragma once

#include "IScroller.h"
#include "SliderBase.h"

namespace varnaxwidgets {

class Scrollbar : public IScroller, public SliderBase {
public:
    // What the scroller value measures.
    enum class Inversion : std::int32_t {
        // The slider value itself.
        None = 0,
        // The distance of the slider value from the maximum.
        FromMaximum = 5,
    };

    Scrollbar(SliderBP* blueprint, IWidgetContainer& container);

    // The scroller, in its slot order; v is the scroller value.
    // The maximum becomes max; v stays, the auto-repeat times and the glide follow the range.
    void SetMax(int max) override;
    void SetValue(int value) override;
    int GetValue() override;
    // 0 or less: a click on the rule jumps to the pointer; else it pages by the change.
    void SetLargeChange(int largeChange) override;
    IWidgetObject* GetWidget() override { return this; }
    // v grows by count small changes.
    void ScrollDown(int count) override;
    // v shrinks by count small changes.
    void ScrollUp(int count) override;

    // The slider value, as for every slider.
    using SliderBase::SetValue;
    using SliderBase::SetLargeChange;

    // Named "change"; the scroller's chain is linked to it, and every Change of the slider
    // fires it.
    EventChain<empty_event_params, IScroller> change;

    Inversion inversion = Inversion::FromMaximum;

private:
    void SliderChanged(slider_change_event_params, SliderBase&, Any, std::string);
    // The slider value that gives the scroller value.
    float SliderValueFor(float scrollerValue) const;
};

} // namespace varnaxwidgets
