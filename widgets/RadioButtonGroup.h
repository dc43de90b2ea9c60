// A set of radio buttons of which checking one unchecks the others.
#pragma once

#include "EventChain.h"
#include "EventParams.h"
#include "IRadioButton.h"
#include "PointerCollection.h"

namespace varnaxwidgets {

class RadioButtonGroup {
public:
    RadioButtonGroup() : Change("Change", this) {}
    RadioButtonGroup(const RadioButtonGroup&) = delete;
    RadioButtonGroup& operator=(const RadioButtonGroup&) = delete;

    // Not owned; members stay for the group's life.
    void Add(IRadioButton* button);
    // The first checked member, or null.
    IRadioButton* GetChecked();
    // Checks every member with the tag.
    void CheckTag(int tag);

    // Fired once after a member became checked and the others were unchecked.
    EventChain<empty_event_params, RadioButtonGroup> Change;

private:
    void MemberChanged(empty_event_params, IRadioButton& member, Any, std::string);

    PointerCollection<IRadioButton> members{50, 50};
};

} // namespace varnaxwidgets
