// The elements a style group names for each visual state and each state-to-state
// transition, by GUID as read and as resolved in Prepare.
#pragma once

#include "ElementResource.h"
#include "Guid.h"

#include <array>
#include <cstdint>

namespace varnaxwidgets {

// The slots of a state set, in the order the style groups list them (the toggle only in
// checkbox groups, the disabled element after the flag bytes).
enum class LookSlot : int {
    Normal,
    Hover,
    Pressed, // a text box's focused state
    NormalToHover,
    NormalToPressed,
    HoverToPressed,
    HoverToNormal,
    PressedToNormal,
    PressedToHover,
    Toggle,
    Disabled,
};
inline constexpr int LookSlotCount = 11;
inline constexpr int StateFlagCount = 3;

struct StateSet {
    vxr::Guid& Id(LookSlot slot) { return ids[static_cast<int>(slot)]; }
    const vxr::Guid& Id(LookSlot slot) const { return ids[static_cast<int>(slot)]; }
    ElementResource* Element(LookSlot slot) const { return elements[static_cast<int>(slot)]; }

    // Elements of the given kind from the owner's file; a missing hover, pressed or
    // disabled element falls back to the normal one (transitions have no fallback).
    void Resolve(const WidgetResource& owner, std::uint32_t elementKind);

    // The state and transition GUIDs (the toggle too when asked) and the flag bytes; the
    // disabled GUID follows elsewhere.
    template <class Io, class Set> static void Fields(Io& io, Set& set, bool withToggle) {
        for (int slot = 0; slot <= static_cast<int>(LookSlot::PressedToHover); ++slot)
            io.Id(set.ids[slot]);
        if (withToggle)
            io.Id(set.ids[static_cast<int>(LookSlot::Toggle)]);
        for (auto& flag : set.flags)
            io.Flag8(flag);
    }

    std::array<vxr::Guid, LookSlotCount> ids{};
    std::array<ElementResource*, LookSlotCount> elements{};
    // Kept with the look; no behaviour is attached to them.
    std::array<bool, StateFlagCount> flags{};
};

} // namespace varnaxwidgets
