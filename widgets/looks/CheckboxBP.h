// The blueprint of checkboxes and radio buttons: their pointer type and their style
// groups by kind and size.
#pragma once

#include "CheckboxStyleGroup.h"
#include "ICheckboxBluePrint.h"
#include "PropertyIo.h"
#include "WidgetBluePrint.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class CheckboxBP : public PropertyFields<CheckboxBP, WidgetBluePrint>, public ICheckboxBluePrint {
public:
    std::uint32_t GetGID() const override { return WidgetKind::CheckboxBP; }
    std::uint32_t StyleGroupKind() const override { return WidgetKind::CheckboxStyleGroup; }

    // A new checkbox (kind 0) in the container, resized, then moved; the caller owns it.
    IWidgetObject* CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                int height) override;
    // A box's own copies of the chosen group's elements for both values.
    CheckboxElements CopyElements(int width, int height, int kind) override;

    // A group with both preferred sizes 0 scores 1; a group made for another kind scores
    // a hundred times its size score.
    CheckboxStyleGroup* ChooseStyleGroup(int kind, int width, int height) const;

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        io.I32(self.pointerType);
    }
};

} // namespace varnaxwidgets
