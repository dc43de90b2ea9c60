// Copying a state set and filling the state table.
#include "StateLooks.h"

#include <utility>

namespace varnaxwidgets {

StateLooks::StateLooks(const StateSet& set) : flags(set.flags) {
    // Reverse transitions and the forward transitions whose copy they share.
    constexpr std::pair<LookSlot, LookSlot> reverses[] = {
        {LookSlot::HoverToNormal, LookSlot::NormalToHover},
        {LookSlot::PressedToNormal, LookSlot::NormalToPressed},
        {LookSlot::PressedToHover, LookSlot::HoverToPressed},
    };
    for (int slot = 0; slot < LookSlotCount; ++slot) {
        const ElementResource* element = set.elements[slot];
        if (!element)
            continue;
        // Sharing relies on the LookSlot order: forward transitions (3 to 5) come before their
        // reverses (6 to 8), so the forward copy already exists here. In another order
        // Slot(forward) would still be null and the reverse would get a copy of its own.
        for (auto [reverse, forward] : reverses)
            if (static_cast<LookSlot>(slot) == reverse && set.Element(forward) == element)
                slots[slot] = Slot(forward);
        // Only reverse transitions share. A hover state that fell back to the normal element still
        // gets its own copy, with its own animation state.
        if (!slots[slot]) {
            copies.push_back(std::make_unique<ElementCopy>(*element));
            // The raw pointer stays valid while copies grows, because the vector moves the owning
            // pointers and not the elements.
            slots[slot] = copies.back().get();
        }
    }
    FillTable();
}

// Reads slots, so it must run after they are filled. Pairs not listed stay null: Disabled has only
// its diagonal entry, and Toggle is reached only through Slot.
void StateLooks::FillTable() {
    using S = LookState;
    auto put = [this](S from, S to, LookSlot slot) {
        table[static_cast<int>(from)][static_cast<int>(to)] = Slot(slot);
    };
    put(S::Normal, S::Normal, LookSlot::Normal);
    put(S::Disabled, S::Disabled, LookSlot::Disabled);
    put(S::Pressed, S::Pressed, LookSlot::Pressed);
    put(S::Hover, S::Hover, LookSlot::Hover);
    put(S::Normal, S::Pressed, LookSlot::NormalToPressed);
    put(S::Normal, S::Hover, LookSlot::NormalToHover);
    put(S::Pressed, S::Normal, LookSlot::PressedToNormal);
    put(S::Pressed, S::Hover, LookSlot::PressedToHover);
    put(S::Hover, S::Normal, LookSlot::HoverToNormal);
    put(S::Hover, S::Pressed, LookSlot::HoverToPressed);
}

} // namespace varnaxwidgets
