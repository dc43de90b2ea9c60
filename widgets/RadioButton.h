// A checkbox that a click or key can check but not uncheck, as a member of a radio button
// group: every Change of the box part fires the radio button's own "Change" chain, to which
// the interface's chain is linked.
#pragma once

#include "Checkbox.h"
#include "IRadioButton.h"

namespace varnaxwidgets {

class RadioButton : public Checkbox, public IRadioButton {
public:
    RadioButton(ICheckboxBluePrint* blueprint, IWidgetContainer& container);

    void Uncheck() override;
    void Check() override;
    bool IsChecked() override;

    EventChain<empty_event_params, IRadioButton> Change;

private:
    void ForwardChange(empty_event_params, IWidgetObject&, Any, std::string);
};

} // namespace varnaxwidgets
