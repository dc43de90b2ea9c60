// What a checkbox or radio button does with the pointer, Enter, the space bar and the focus,
// kept apart from its drawing: the button's state machine run on the table of the current
// value, and the toggle animation between the values. The host is the box that flips its
// value and fires the chains.
#pragma once

#include "ButtonStateMachine.h"
#include "ICheckboxBluePrint.h"
#include "StateTable.h"

#include <array>
#include <cstdint>

namespace varnaxwidgets {

class CheckboxBehavior {
public:
    // A SetState that leaves the value as it is.
    static constexpr int KeepValue = -1;

    class Host {
    public:
        virtual ~Host() = default;
        // Each returns false when a handler destroyed the box.
        virtual bool TakeFocus() = 0;
        virtual bool HasFocus() = 0;
        // The animated toggle: the value flips and Change, then Click, fire.
        virtual bool ToggleAnimated() = 0;
        virtual bool FireClick() = 0;
    };

    // A radio box is never unchecked by the pointer or a key.
    CheckboxBehavior(Host& host, bool radio);
    CheckboxBehavior(const CheckboxBehavior&) = delete;
    CheckboxBehavior& operator=(const CheckboxBehavior&) = delete;

    void Apply(CheckboxElements elements);

    // As the button's SetState, on the table of the current value. A new value different
    // from the current one starts the toggle animation instead, resting in the target; while
    // it runs, calls that keep the value are ignored.
    void SetState(int newValue, ButtonState target, std::uint32_t now);
    // Once the toggle has run, the box settles into hover (focused or pointer inside) or
    // normal; otherwise as the button's Tick.
    void Tick(std::uint32_t now);
    // The toggle towards the other value, in the pressed state (before the value flips).
    void StartToggle(std::uint32_t now);
    void Flip();

    // The toggle element while it runs, else the element for (from, to) of the value.
    IStateElement* Shown() const;
    IStateElement* DisabledElement() const;
    // The normal element of the value the box holds.
    IStateElement* NormalElement() const;
    bool Checked() const { return checked; }
    bool Toggling() const { return toggling; }
    const ButtonStateMachine& Machine() const { return machine; }

    // Every pointer event is handled; the box checks its visibility first.
    bool MouseEvent(int event, std::uint32_t now);
    bool KeyboardEvent(int kind, int key, int modifiers, std::uint32_t now);
    void FocusChanged(bool gained, std::uint32_t now);

private:
    const ElementSet& Set(bool value) const { return value ? elements.checked : elements.unchecked; }
    IStateElement* ToggleElement() const;
    // The click and Enter rule: toggle, except a checked radio box, which only clicks.
    void Press();
    ButtonState Settled() const;

    Host& host;
    bool radio;
    CheckboxElements elements;
    // Indexed by the value: unchecked, checked.
    std::array<StateTable, 2> tables;
    ButtonStateMachine machine;
    bool checked = false;
    bool toggling = false;
    bool togglingToChecked = false;
    bool pointerInside = false;
    bool leftHeld = false;
};

} // namespace varnaxwidgets
