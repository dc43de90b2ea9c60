// The selectbar's settings, its items and its own Change.
#include "Selectbar.h"

#include <cmath>

namespace varnaxwidgets {

Selectbar::Selectbar(SliderBP* look, IWidgetContainer& owner)
    : SliderBase(look, owner, SliderOrientation::TopAligned), Change("Change", this) {
    labelFlags = SliderLabels::TickMarks | SliderLabels::ItemLabels;
    trackClick = TrackClick::Jump;
    // Without items the range is empty: the first item makes it 0 to 0.
    model.minimum = 0.0f;
    model.maximum = -1.0f;
    model.value = 0.0f;
    model.quantum = 1.0f;
    tickCount = 0;
    glideBase = 0;
    // The display switches keep their defaults: thumb and rule, no arrow buttons.
    SliderBase::Change.Register(this, &Selectbar::ValueChanged);
}

void Selectbar::AddItem(const std::string& text, Any data) {
    items.push_back({text, std::move(data)});
    ++tickCount;
    model.maximum += 1.0f;
    SetValue(model.value);
}

const SliderItem* Selectbar::Selected() const {
    float index = std::trunc(model.value);
    if (!(index >= 0.0f) || index >= static_cast<float>(items.size()))
        return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

void Selectbar::ValueChanged(slider_change_event_params, SliderBase&, Any, std::string) {
    if (const SliderItem* item = Selected())
        Change.Fire(selectbar_change_params{item->text, item->data});
}

} // namespace varnaxwidgets
