// Resolving a slider style group: its states and its two arrow-button blueprints.
#include "SliderStyleGroup.h"

#include "ButtonBP.h"

namespace varnaxwidgets {

void SliderStyleGroup::Prepare(vxn::VXNMain& main) {
    ResourceBase::Prepare(main);
    states.Resolve(*this, WidgetKind::SliderElement);
    increaseButton = decreaseButton = nullptr;
    for (int i = 0; i < ChildCount(); ++i) {
        auto* button = dynamic_cast<ButtonBP*>(Child(i));
        if (!button)
            continue;
        if (!increaseButton)
            increaseButton = button;
        else if (!decreaseButton)
            decreaseButton = button;
    }
}

} // namespace varnaxwidgets
