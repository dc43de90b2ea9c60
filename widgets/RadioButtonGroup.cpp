// The group's change handling: the newly checked member stays, every other one unchecks with
// its toggle animation, then the group reports once.
#include "RadioButtonGroup.h"

namespace varnaxwidgets {

void RadioButtonGroup::Add(IRadioButton* button) {
    if (!button)
        return;
    members.Add(button);
    button->Change.Register(this, &RadioButtonGroup::MemberChanged);
}

IRadioButton* RadioButtonGroup::GetChecked() {
    for (int slot = 0; slot < members.End(); ++slot)
        if (IRadioButton* member = members.Slot(slot); member && member->IsChecked())
            return member;
    return nullptr;
}

void RadioButtonGroup::CheckTag(int tag) {
    for (int slot = 0; slot < members.End(); ++slot)
        if (IRadioButton* member = members.Slot(slot); member && member->tag == tag)
            member->Check();
}

void RadioButtonGroup::MemberChanged(empty_event_params, IRadioButton& changed, Any,
                                     std::string) {
    if (!changed.IsChecked())
        return;
    // Slot by slot rather than the collection's shared cursor: unchecking a member runs its
    // handlers, this one among them.
    for (int slot = 0; slot < members.End(); ++slot) {
        IRadioButton* member = members.Slot(slot);
        if (member == &changed)
            member->Check();
        else if (member)
            member->Uncheck();
    }
    Change.Fire(empty_event_params{});
}

} // namespace varnaxwidgets
