// The style group layout buttons and text boxes share: the size values, one state set
// and its disabled element (175 bytes).
#pragma once

#include "PropertyIo.h"
#include "StateSet.h"
#include "StyleGroupBase.h"

namespace varnaxwidgets {

class StateStyleGroup : public PropertyFields<StateStyleGroup, StyleGroupBase> {
public:
    // Prepares the children, then resolves the state set.
    void Prepare(vxn::VXNMain& main) override;
    // The element kind the states name.
    virtual std::uint32_t ElementKind() const = 0;

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        SizeFields(io, self);
        StateSet::Fields(io, self.states, false);
        io.Id(self.states.Id(LookSlot::Disabled));
    }

    StateSet states;
};

} // namespace varnaxwidgets
