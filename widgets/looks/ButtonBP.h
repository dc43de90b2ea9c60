// The blueprint of buttons: their pointer type and their style groups by size.
#pragma once

#include "ButtonStyleGroup.h"
#include "IButtonBluePrint.h"
#include "PropertyIo.h"
#include "WidgetBluePrint.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class ButtonBP : public PropertyFields<ButtonBP, WidgetBluePrint>, public IButtonBluePrint {
public:
    std::uint32_t GetGID() const override { return WidgetKind::ButtonBP; }
    std::uint32_t StyleGroupKind() const override { return WidgetKind::ButtonStyleGroup; }

    // A new control in the container, resized, then moved; the caller owns it.
    IWidgetObject* CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                int height) override;
    // A button's own copies of the chosen group's elements; none without groups.
    ElementSet CopyElements(int width, int height) override;

    // The group that best fits the size; null without groups.
    ButtonStyleGroup* ChooseStyleGroup(int width, int height) const;

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        io.I32(self.pointerType);
    }
};

} // namespace varnaxwidgets
