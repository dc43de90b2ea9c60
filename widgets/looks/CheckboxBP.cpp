// Choosing a checkbox style group by kind and size.
#include "CheckboxBP.h"

#include "StyleGroupChoice.h"

namespace varnaxwidgets {

CheckboxStyleGroup* CheckboxBP::ChooseStyleGroup(CheckboxKind kind, int width, int height) const {
    auto score = [&](const StyleGroupBase& group) {
        std::int64_t s = group.preferredWidth == 0 && group.preferredHeight == 0
                             ? 1
                             : SizeScore(group, width, height);
        return group.firstInteger == static_cast<std::int32_t>(kind) ? s : s * 100;
    };
    return dynamic_cast<CheckboxStyleGroup*>(varnaxwidgets::ChooseStyleGroup(styleGroups, score));
}

CheckboxLooks CheckboxBP::CopyElements(CheckboxKind kind, int width, int height) const {
    const CheckboxStyleGroup* group = ChooseStyleGroup(kind, width, height);
    if (!group)
        return {};
    return {StateLooks(group->unchecked), StateLooks(group->checked)};
}

} // namespace varnaxwidgets
