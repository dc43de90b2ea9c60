// Resolving the states of a button or text box style group.
#include "StateStyleGroup.h"

namespace varnaxwidgets {

void StateStyleGroup::Prepare(vxn::VXNMain& main) {
    ResourceBase::Prepare(main);
    states.Resolve(*this, ElementKind());
}

} // namespace varnaxwidgets
