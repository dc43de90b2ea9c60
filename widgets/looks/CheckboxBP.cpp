// Checkbox blueprints: the checkboxes they make and the looks they choose by kind and size.
#include "CheckboxBP.h"

#include "Checkbox.h"
#include "ElementCopy.h"

namespace varnaxwidgets {

IWidgetObject* CheckboxBP::CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                        int height) {
    // A checkbox of kind 0.
    return Placed(new Checkbox(this, container), x, y, width, height);
}

CheckboxElements CheckboxBP::CopyElements(int width, int height, int kind) {
    const CheckboxStyleGroup* group = ChooseStyleGroup(kind, width, height);
    if (!group)
        return {};
    return {varnaxwidgets::CopyElements(group->unchecked),
            varnaxwidgets::CopyElements(group->checked)};
}

CheckboxStyleGroup* CheckboxBP::ChooseStyleGroup(int kind, int width, int height) const {
    int chosen = ChooseCheckboxStyleGroup(Fits(styleGroups), width, height, kind);
    return chosen < 0 ? nullptr : dynamic_cast<CheckboxStyleGroup*>(styleGroups[chosen]);
}

} // namespace varnaxwidgets
