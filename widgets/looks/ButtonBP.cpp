// Button blueprints: buttons made through their maker, looks chosen by size.
#include "ButtonBP.h"

#include "ControlMakers.h"
#include "ElementCopy.h"

namespace varnaxwidgets {

IWidgetObject* ButtonBP::CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                      int height) {
    return MakeControl(ControlKind::Button, *this, container, {x, y, width, height});
}

ElementSet ButtonBP::CopyElements(int width, int height) {
    const ButtonStyleGroup* group = ChooseStyleGroup(width, height);
    return group ? varnaxwidgets::CopyElements(group->states) : ElementSet();
}

ButtonStyleGroup* ButtonBP::ChooseStyleGroup(int width, int height) const {
    return dynamic_cast<ButtonStyleGroup*>(ChooseBySize(styleGroups, width, height));
}

} // namespace varnaxwidgets
