// Choosing a button style group by size.
#include "ButtonBP.h"

#include "StyleGroupChoice.h"

namespace varnaxwidgets {

ButtonStyleGroup* ButtonBP::ChooseStyleGroup(int width, int height) const {
    return dynamic_cast<ButtonStyleGroup*>(
        varnaxwidgets::ChooseStyleGroup(styleGroups, width, height));
}

StateLooks ButtonBP::CopyElements(int width, int height) const {
    const ButtonStyleGroup* group = ChooseStyleGroup(width, height);
    return group ? StateLooks(group->states) : StateLooks();
}

} // namespace varnaxwidgets
