// Resolving a state set's GUIDs with the fallbacks to the normal element.
#include "StateSet.h"

namespace varnaxwidgets {

void StateSet::Resolve(const WidgetResource& owner, std::uint32_t elementKind) {
    for (int slot = 0; slot < LookSlotCount; ++slot) {
        auto* element = dynamic_cast<ElementResource*>(owner.Lookup(ids[slot]));
        elements[slot] = element && element->GetGID() == elementKind ? element : nullptr;
    }
    for (LookSlot slot : {LookSlot::Hover, LookSlot::Pressed, LookSlot::Disabled})
        if (!Element(slot))
            elements[static_cast<int>(slot)] = Element(LookSlot::Normal);
}

} // namespace varnaxwidgets
