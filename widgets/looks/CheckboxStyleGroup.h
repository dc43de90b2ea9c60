// A checkbox or radio button look for one size: a state set for each value, each with the
// toggle animation towards the other value (371 bytes).
#pragma once

#include "PropertyIo.h"
#include "StateSet.h"
#include "StyleGroupBase.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class CheckboxStyleGroup : public PropertyFields<CheckboxStyleGroup, StyleGroupBase> {
public:
    std::uint32_t GetGID() const override { return WidgetKind::CheckboxStyleGroup; }
    // Prepares the children, then resolves both state sets.
    void Prepare(vxn::VXNMain& main) override;

    // The kind of box it is made for (its first integer): ICheckboxBluePrint::CheckboxKind
    // or RadioButtonKind.
    int Kind() const { return firstInteger; }

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        SizeFields(io, self);
        StateSet::Fields(io, self.unchecked, true);
        io.Id(self.unchecked.Id(LookSlot::Disabled));
        StateSet::Fields(io, self.checked, true);
        io.Flag8(self.checkedFlag);
        io.Id(self.checked.Id(LookSlot::Disabled));
    }

    // The toggle slot of each leads towards the other value.
    StateSet unchecked;
    StateSet checked;
    // The checked set's further flag byte, kept with the look.
    bool checkedFlag = false;
};

} // namespace varnaxwidgets
