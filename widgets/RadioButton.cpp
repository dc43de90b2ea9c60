// Radio buttons: kind-1 boxes that only a group or the program unchecks.
#include "RadioButton.h"

namespace varnaxwidgets {

RadioButton::RadioButton(ICheckboxBluePrint* look, IWidgetContainer& owner)
    : Checkbox(look, owner, ICheckboxBluePrint::RadioButtonKind, true),
      Change("Change", static_cast<IRadioButton*>(this)) {
    // A group knows its members only as IRadioButton and registers on the interface's chain, so
    // that chain has to be linked to this one.
    IRadioButton::Change = Change;
    Checkbox::Change.Register(this, &RadioButton::ForwardChange);
}

void RadioButton::ForwardChange(empty_event_params, IWidgetObject&, Any, std::string) {
    Change.Fire(empty_event_params{});
}

// The group calls this on every other member; one already unchecked returns without toggling.
void RadioButton::Uncheck() {
    if (IsChecked())
        Toggle(true);
}

void RadioButton::Check() {
    if (!IsChecked())
        Toggle(true);
}

bool RadioButton::IsChecked() {
    return Checkbox::IsChecked();
}

} // namespace varnaxwidgets
