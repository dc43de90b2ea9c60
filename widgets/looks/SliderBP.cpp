// Slider blueprints: the further reference in Prepare; the style group choice by
// orientation, then axis, then size.
#include "SliderBP.h"

#include <vector>

namespace varnaxwidgets {

void SliderBP::Prepare(vxn::VXNMain& main) {
    ResourceBase::Prepare(main);
    further = Lookup(furtherGuid);
}

SliderStyleGroup* SliderBP::ChooseStyleGroup(std::int32_t orientation, int width,
                                             int height) const {
    // Collects the non-null groups whose first integer, the orientation code, passes the test, in
    // their stored order.
    auto among = [&](auto fits) {
        std::vector<StyleGroupBase*> groups;
        for (StyleGroupBase* group : styleGroups)
            if (group && fits(group->firstInteger))
                groups.push_back(group);
        return groups;
    };
    std::vector<StyleGroupBase*> groups =
        among([&](std::int32_t code) { return code == orientation; });
    // Orientation 3 with groups for 0 and 1 only has no exact match; 3 is horizontal, so the group
    // for 0 is kept. A code outside the known six counts as not horizontal and therefore looks
    // among the vertical groups.
    if (groups.empty()) {
        bool horizontal = SliderOrientation::IsHorizontal(orientation);
        groups = among([&](std::int32_t code) {
            return horizontal ? SliderOrientation::IsHorizontal(code)
                              : SliderOrientation::IsVertical(code);
        });
    }
    return dynamic_cast<SliderStyleGroup*>(ChooseBySize(groups, width, height));
}

} // namespace varnaxwidgets
