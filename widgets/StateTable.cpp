// Filling the state table from a set of element copies.
#include "StateTable.h"

namespace varnaxwidgets {

namespace {

// Maps pairs of button states to the elements that draw them. The constructor copies pointers from
// an element set into a table, and Shown reads them back with a fallback for steady states. The
// table never deletes an element, so the elements must outlive it. States index the array
// unchecked, so their values must stay within 0 to 3.
std::size_t Index(ButtonState state) {
    return static_cast<std::size_t>(state);
}

// Which slot of the set fills which cell; all other cells stay empty.
struct Cell {
    ButtonState from;
    ButtonState to;
    ElementSlot slot;
};

// Four steady states and the six moves among Normal, Pressed and Hover. Disabled has no
// transitions, so the cells between it and the others stay null.
constexpr Cell Cells[] = {
    {ButtonState::Normal, ButtonState::Normal, ElementSlot::Normal},
    {ButtonState::Disabled, ButtonState::Disabled, ElementSlot::Disabled},
    {ButtonState::Pressed, ButtonState::Pressed, ElementSlot::Pressed},
    {ButtonState::Hover, ButtonState::Hover, ElementSlot::Hover},
    {ButtonState::Normal, ButtonState::Pressed, ElementSlot::NormalToPressed},
    {ButtonState::Normal, ButtonState::Hover, ElementSlot::NormalToHover},
    {ButtonState::Pressed, ButtonState::Normal, ElementSlot::PressedToNormal},
    {ButtonState::Pressed, ButtonState::Hover, ElementSlot::PressedToHover},
    {ButtonState::Hover, ButtonState::Normal, ElementSlot::HoverToNormal},
    {ButtonState::Hover, ButtonState::Pressed, ElementSlot::HoverToPressed},
};

} // namespace

StateTable::StateTable(const ElementSet& set) {
    for (const Cell& cell : Cells)
        Fill(cell.from, cell.to, set.Get(cell.slot));
}

void StateTable::Fill(ButtonState from, ButtonState to, IStateElement* element) {
    cells[Index(from)][Index(to)] = element;
}

IStateElement* StateTable::At(ButtonState from, ButtonState to) const {
    return cells[Index(from)][Index(to)];
}

IStateElement* StateTable::Shown(ButtonState from, ButtonState to) const {
    IStateElement* element = At(from, to);
    // Only steady states fall back: a missing Hover to Hover gives the normal element, while a
    // missing Normal to Hover stays null. The result is also null when the normal element is
    // absent.
    if (!element && from == to)
        return At(ButtonState::Normal, ButtonState::Normal);
    return element;
}

} // namespace varnaxwidgets
