// Choosing a button style group by size.
#include "ButtonBP.h"

#include "StyleGroupChoice.h"

namespace varnaxwidgets {

ButtonStyleGroup* ButtonBP::ChooseStyleGroup(int width, int height) const {
    return dynamic_cast<ButtonStyleGroup*>(
        varnaxwidgets::ChooseStyleGroup(styleGroups, width, height));
}

} // namespace varnaxwidgets
