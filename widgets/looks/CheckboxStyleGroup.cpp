// Resolving both state sets of a checkbox style group.
#include "CheckboxStyleGroup.h"

namespace varnaxwidgets {

void CheckboxStyleGroup::Prepare(vxn::VXNMain& main) {
    ResourceBase::Prepare(main);
    unchecked.Resolve(*this, WidgetKind::CheckboxElement);
    checked.Resolve(*this, WidgetKind::CheckboxElement);
}

} // namespace varnaxwidgets
