// What a radio button group knows of its members: a tag the owner assigns, a "Change"
// chain, and checking or unchecking with the toggle animation.
#pragma once

#include "EventChain.h"
#include "EventParams.h"

namespace varnaxwidgets {

class IRadioButton {
public:
    IRadioButton() : Change("Change", this) {}
    virtual ~IRadioButton() = default;
    IRadioButton(const IRadioButton&) = delete;
    IRadioButton& operator=(const IRadioButton&) = delete;

    // If checked, the animated toggle.
    virtual void Uncheck() = 0;
    // If not checked, the animated toggle.
    virtual void Check() = 0;
    virtual bool IsChecked() = 0;

    int tag = 0;
    EventChain<empty_event_params, IRadioButton> Change;
};

} // namespace varnaxwidgets
