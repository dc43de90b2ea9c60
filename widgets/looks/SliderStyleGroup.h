// A slider look for one orientation and size: the layout of its arrow buttons, one state
// set of slider elements, and the button blueprints of the two arrows (200 bytes).
#pragma once

#include "PropertyIo.h"
#include "StateSet.h"
#include "StyleGroupBase.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class ButtonBP;

class SliderStyleGroup : public PropertyFields<SliderStyleGroup, StyleGroupBase> {
public:
    std::uint32_t GetGID() const override { return WidgetKind::SliderStyleGroup; }
    // Prepares the children, resolves the state set and takes its first two button
    // blueprint children as the looks of the increase and decrease arrows.
    void Prepare(vxn::VXNMain& main) override;

    // The slider orientation code the group is made for (its first integer).
    std::int32_t Orientation() const { return firstInteger; }

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        SizeFields(io, self);
        io.Flag8(self.flag);
        io.I32(self.arrowOffsetVertical);
        io.I32(self.arrowOffsetHorizontal);
        io.I32(self.increaseWidth);
        io.I32(self.increaseHeight);
        io.I32(self.decreaseWidth);
        io.I32(self.decreaseHeight);
        StateSet::Fields(io, self.states, false);
        io.Id(self.states.Id(LookSlot::Disabled));
    }

    bool flag = false; // kept with the look
    // The arrow buttons' distance from the side they sit on: the vertical orientations use
    // the first, the horizontal ones the second.
    std::int32_t arrowOffsetVertical = 0;
    std::int32_t arrowOffsetHorizontal = 0;
    std::int32_t increaseWidth = 0;
    std::int32_t increaseHeight = 0;
    std::int32_t decreaseWidth = 0;
    std::int32_t decreaseHeight = 0;
    StateSet states;
    ButtonBP* increaseButton = nullptr;
    ButtonBP* decreaseButton = nullptr;
};

} // namespace varnaxwidgets
