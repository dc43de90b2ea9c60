// The checkbox's value, its toggle animation, and its pointer, keyboard and focus rules.
#include "CheckboxBehavior.h"

#include "PointerEvents.h"
#include "WidgetKeys.h"

namespace varnaxwidgets {

namespace {

// The click arrives as Left without Down or Up, so toggling hangs on that event and these two
// change only the look.
constexpr int LeftDown = vxn::PointerEvent::Left | vxn::PointerEvent::Down;
constexpr int LeftUp = vxn::PointerEvent::Left | vxn::PointerEvent::Up;

} // namespace

CheckboxBehavior::CheckboxBehavior(Host& host, bool radio) : host(host), radio(radio) {
    // The machine starts on the unchecked table to match the initial value. It points into the
    // member array, so the object must stay where it is.
    machine.SetTable(&tables[0]);
}

void CheckboxBehavior::Apply(CheckboxElements next) {
    elements = std::move(next);
    // Both tables are rebuilt in place, so the machine's pointer, the value and the current state
    // carry over to the new look.
    tables[0] = StateTable(elements.unchecked);
    tables[1] = StateTable(elements.checked);
}

IStateElement* CheckboxBehavior::ToggleElement() const {
    // The animation of the direction, whichever value the box holds by now.
    return Set(!togglingToChecked).Get(ElementSlot::Toggle);
}

void CheckboxBehavior::SetState(int newValue, ButtonState target, std::uint32_t now) {
    // Pointer and focus changes during the animation must not cut it short; Settled works out the
    // right state when it ends.
    if (toggling && newValue == KeepValue)
        return;
    // KeepValue is tested first, since -1 is nonzero and would otherwise count as a request for
    // checked.
    if (newValue != KeepValue && (newValue != 0) != checked) {
        toggling = true;
        togglingToChecked = newValue != 0;
        // Without a toggle element the toggle is over at the next Tick.
        std::uint32_t end = now - 1;
        if (IStateElement* toggle = ToggleElement()) {
            toggle->Restart(false);
            end = now + static_cast<std::uint32_t>(toggle->Duration());
        }
        // Holding makes from and to equal, so the machine has no transition of its own while the
        // toggle element is shown.
        machine.Hold(target, end);
        return;
    }
    machine.SetState(target, false, now);
}

void CheckboxBehavior::StartToggle(std::uint32_t now) {
    // The direction comes from the current value, so this must run before Flip. A second toggle
    // during the animation is not ignored; it starts the one for the opposite direction.
    SetState(checked ? 0 : 1, ButtonState::Pressed, now);
}

void CheckboxBehavior::Flip() {
    checked = !checked;
    // Only the table changes. The machine's states and end time stay, so a toggle begun before the
    // flip runs on.
    machine.SetTable(&tables[checked ? 1 : 0]);
}

ButtonState CheckboxBehavior::Settled() const {
    return host.HasFocus() || pointerInside ? ButtonState::Hover : ButtonState::Normal;
}

void CheckboxBehavior::Tick(std::uint32_t now) {
    // The machine's own Tick is held back during a toggle, as it would take the held end time for
    // one of its own.
    if (!toggling) {
        machine.Tick(now);
        return;
    }
    if (ButtonStateMachine::Passed(now, machine.TransitionEnd())) {
        // The flag is cleared first, because SetState ignores calls that keep the value while it
        // is set. The box then leaves the held state through the table of its new value.
        toggling = false;
        SetState(KeepValue, Settled(), now);
    }
}

IStateElement* CheckboxBehavior::Shown() const {
    // Without a toggle element the held state of the machine is shown until the next Tick.
    if (toggling)
        if (IStateElement* toggle = ToggleElement())
            return toggle;
    return machine.Shown();
}

IStateElement* CheckboxBehavior::NormalElement() const {
    return Set(checked).Get(ElementSlot::Normal);
}

IStateElement* CheckboxBehavior::DisabledElement() const {
    return Set(checked).Get(ElementSlot::Disabled);
}

void CheckboxBehavior::Press() {
    // The results are ignored because nothing of the box is used after either call.
    if (radio && checked)
        host.FireClick();
    else
        host.ToggleAnimated();
}

bool CheckboxBehavior::MouseEvent(int event, std::uint32_t now) {
    switch (event) {
    case vxn::PointerEvent::Left:
        Press();
        break;
    case LeftDown:
        // A focus handler may have destroyed the box, in which case its members are gone.
        if (!host.TakeFocus())
            break;
        leftHeld = true;
        SetState(KeepValue, ButtonState::Pressed, now);
        break;
    case LeftUp:
        SetState(KeepValue, machine.Previous(), now);
        leftHeld = false;
        break;
    case vxn::PointerEvent::Over:
        SetState(KeepValue,
                 host.HasFocus() && leftHeld ? ButtonState::Pressed : ButtonState::Hover, now);
        // Recorded even when SetState ignored the call during a toggle, so that Settled knows
        // where the pointer is.
        pointerInside = true;
        break;
    case vxn::PointerEvent::Out:
        // Focus keeps the box in hover after the pointer leaves. The held flag stays set, so
        // coming back with the button down shows it pressed.
        SetState(KeepValue, host.HasFocus() ? ButtonState::Hover : ButtonState::Normal, now);
        pointerInside = false;
        break;
    default:
        break;
    }
    return true;
}

bool CheckboxBehavior::KeyboardEvent(int kind, int key, int modifiers, std::uint32_t now) {
    if (kind == KeyKind::KeyDown && key == Key::Enter &&
        (modifiers == 0 || modifiers == vxn::ModifierKey::RightSide)) {
        // Enter on a checked radio box is taken but fires nothing, unlike a click or the space
        // bar.
        if (!(radio && checked))
            host.ToggleAnimated();
        return true;
    }
    if (modifiers != 0)
        return false;
    if (kind == KeyKind::KeyDown && key == Key::Space) {
        SetState(KeepValue, ButtonState::Pressed, now);
        return true;
    }
    if (kind == KeyKind::KeyUp && key == Key::Space) {
        SetState(KeepValue, machine.Previous(), now);
        if (radio && checked) {
            // The radio box picks its resting look here because no toggle follows that would
            // settle it. The state is set before the click fires, as a handler may destroy the
            // box.
            SetState(KeepValue, pointerInside ? ButtonState::Hover : ButtonState::Normal, now);
            host.FireClick();
        } else {
            host.ToggleAnimated();
        }
        return true;
    }
    return false;
}

void CheckboxBehavior::FocusChanged(bool gained, std::uint32_t now) {
    // During a toggle these calls have no effect; the focus is read afresh when the animation
    // ends.
    if (gained && machine.To() == ButtonState::Normal)
        SetState(KeepValue, ButtonState::Hover, now);
    else if (!gained && machine.To() == ButtonState::Hover)
        SetState(KeepValue, ButtonState::Normal, now);
}

} // namespace varnaxwidgets
