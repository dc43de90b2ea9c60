// Button blueprints: the buttons they make and the looks they choose by size.
#include "ButtonBP.h"

#include "Button.h"
#include "ElementCopy.h"

namespace varnaxwidgets {

IWidgetObject* ButtonBP::CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                      int height) {
    // The control takes the blueprint's pointer type.
    return Placed(new Button(this, container), x, y, width, height);
}

ElementSet ButtonBP::CopyElements(int width, int height) {
    const ButtonStyleGroup* group = ChooseStyleGroup(width, height);
    return group ? varnaxwidgets::CopyElements(group->states) : ElementSet();
}

ButtonStyleGroup* ButtonBP::ChooseStyleGroup(int width, int height) const {
    return dynamic_cast<ButtonStyleGroup*>(ChooseBySize(styleGroups, width, height));
}

} // namespace varnaxwidgets
