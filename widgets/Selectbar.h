// A slider whose positions are named items: each AddItem adds a position, and every change of
// the value reports the item under it (its text and data) on the selectbar's own chain.
#pragma once

#include "SliderBase.h"

namespace varnaxwidgets {

struct selectbar_change_params {
    std::string text;
    Any data;
};

class Selectbar : public SliderBase {
public:
    Selectbar(SliderBP* blueprint, IWidgetContainer& container);

    // One more position at the maximum end.
    void AddItem(const std::string& text, Any data = Any());
    // The item whose index is the whole part of the value; null while there is none.
    const SliderItem* Selected() const;

    // Named "Change"; fired with the selected item whenever the value changes.
    EventChain<selectbar_change_params, Selectbar> Change;

private:
    void ValueChanged(slider_change_event_params, SliderBase&, Any, std::string);
};

} // namespace varnaxwidgets
