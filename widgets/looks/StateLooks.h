// The element copies a control makes of one state set, and the [from][to] table its state
// machine draws from: the steady states on the diagonal, the transitions beside it.
#pragma once

#include "ElementCopy.h"
#include "StateSet.h"

#include <array>
#include <memory>
#include <vector>

namespace varnaxwidgets {

// The states of the button state machine, which the other controls share.
enum class LookState : int {
    Normal = 0,
    Disabled = 1,
    Pressed = 2, // a text box's focused state
    Hover = 3,
};
inline constexpr int LookStateCount = 4;

class StateLooks {
public:
    StateLooks() = default;
    // Copies every element of the set. A reverse transition that is the very same element
    // as its forward transition shares that copy, so a transition can run backwards.
    explicit StateLooks(const StateSet& set);

    // Null when the set has none there.
    ElementCopy* At(LookState from, LookState to) const {
        return table[static_cast<int>(from)][static_cast<int>(to)];
    }
    ElementCopy* Slot(LookSlot slot) const { return slots[static_cast<int>(slot)]; }
    const std::array<bool, StateFlagCount>& Flags() const { return flags; }

private:
    void FillTable();

    std::vector<std::unique_ptr<ElementCopy>> copies;
    std::array<ElementCopy*, LookSlotCount> slots{};
    ElementCopy* table[LookStateCount][LookStateCount] = {};
    std::array<bool, StateFlagCount> flags{};
};

} // namespace varnaxwidgets
