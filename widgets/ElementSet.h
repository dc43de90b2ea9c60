// The element copies a control made of one style group (for a checkbox: of one of its two
// values). A reverse transition that is the same element as its forward one shares its copy,
// so reversing a running transition continues the very same graphic.
#pragma once

#include "IStateElement.h"

#include <array>
#include <memory>
#include <vector>

namespace varnaxwidgets {

enum class ElementSlot : int {
    Normal,
    Hover,
    Pressed,
    Disabled,
    NormalToHover,
    NormalToPressed,
    HoverToPressed,
    HoverToNormal,
    PressedToNormal,
    PressedToHover,
    // A checkbox's animation towards the other value.
    Toggle,
    Count,
};

class ElementSet {
public:
    ElementSet() = default;
    ElementSet(ElementSet&&) = default;
    ElementSet& operator=(ElementSet&&) = default;

    IStateElement* Get(ElementSlot slot) const { return slots[Index(slot)]; }
    // The set owns the copy from now on.
    IStateElement* Put(ElementSlot slot, std::unique_ptr<IStateElement> copy) {
        IStateElement* element = copy.get();
        if (copy)
            owned.push_back(std::move(copy));
        slots[Index(slot)] = element;
        return element;
    }
    // Puts a copy the set already owns into another slot as well.
    void Share(ElementSlot slot, IStateElement* copy) { slots[Index(slot)] = copy; }

private:
    static std::size_t Index(ElementSlot slot) { return static_cast<std::size_t>(slot); }

    std::array<IStateElement*, static_cast<std::size_t>(ElementSlot::Count)> slots{};
    std::vector<std::unique_ptr<IStateElement>> owned;
};

} // namespace varnaxwidgets
