// The four visual states of a push control and the 4 x 4 table of elements indexed
// [from][to] that its state machine shows: steady states on the diagonal, transitions off it.
#pragma once

#include "ElementSet.h"

#include <array>

namespace varnaxwidgets {

enum class ButtonState : int {
    Normal = 0,
    // A drawing choice (the disabled copy), never a state of the machine.
    Disabled = 1,
    Pressed = 2,
    Hover = 3,
};

class StateTable {
public:
    StateTable() = default;
    explicit StateTable(const ElementSet& set);

    // The cell itself; null where the set has no element.
    IStateElement* At(ButtonState from, ButtonState to) const;
    // The element shown in (from, to): the cell, or for a steady state without one the
    // normal element.
    IStateElement* Shown(ButtonState from, ButtonState to) const;

private:
    void Fill(ButtonState from, ButtonState to, IStateElement* element);

    std::array<std::array<IStateElement*, 4>, 4> cells{};
};

} // namespace varnaxwidgets
