// The push button's pointer, keyboard and focus rules.
#include "ButtonBehavior.h"

#include "PointerEvents.h"
#include "WidgetKeys.h"

namespace varnaxwidgets {

namespace {

// Events are matched as whole values: Left alone is the click, while Left joined with Down or Up
// is one half of a press. A combination with further flags matches no case.
constexpr int LeftDown = vxn::PointerEvent::Left | vxn::PointerEvent::Down;
constexpr int LeftUp = vxn::PointerEvent::Left | vxn::PointerEvent::Up;

} // namespace

void ButtonBehavior::Apply(ElementSet set) {
    // The set is stored first and the table built from the stored member. The machine holds the
    // address of that table, so assigning in place gives it the new look without disturbing its
    // current state.
    elements = std::move(set);
    table = StateTable(elements);
}

bool ButtonBehavior::MouseEvent(int event, std::uint32_t now) {
    switch (event) {
    case vxn::PointerEvent::Left:
        host.Fire(Signal::Click);
        break;
    case LeftDown:
        // False means that a focus handler destroyed the button, so no member may be touched after
        // it.
        if (!host.TakeFocus())
            break;
        leftHeld = true;
        // The state changes before the chain fires, because a Pressed handler may destroy the
        // button.
        machine.SetState(ButtonState::Pressed, false, now);
        host.Fire(Signal::Pressed);
        break;
    case LeftUp:
        // Cleared before Released fires: a handler may destroy the button.
        leftHeld = false;
        // Previous is the state before the press. Pressed from Hover, the machine holds previous
        // Hover whether the transition is still running or has settled, so the release heads back
        // to Hover.
        machine.SetState(machine.Previous(), false, now);
        host.Fire(Signal::Released);
        break;
    case vxn::PointerEvent::Over:
        // The held flag survives leaving the button, so dragging back onto it with the button
        // still down shows it pressed again.
        machine.SetState(host.HasFocus() && leftHeld ? ButtonState::Pressed : ButtonState::Hover,
                         false, now);
        break;
    case vxn::PointerEvent::Out:
        if (host.HasFocus()) {
            // From rest in Hover, a plain request for Hover would only replay its sound. With the
            // target set to Pressed first, SetState shifts that into from, giving the pair Pressed
            // to Hover.
            machine.SetTo(ButtonState::Pressed);
            machine.SetState(ButtonState::Hover, false, now);
        } else {
            machine.SetState(ButtonState::Normal, false, now);
        }
        break;
    default:
        break;
    }
    return true;
}

bool ButtonBehavior::KeyboardEvent(int kind, int key, int modifiers, std::uint32_t now) {
    if (kind == KeyKind::KeyDown && key == Key::Enter &&
        (modifiers == 0 || modifiers == vxn::ModifierKey::RightSide)) {
        // A pressed flash, and a click without Pressed or Released.
        machine.SetState(ButtonState::Pressed, true, now);
        host.Fire(Signal::Click);
        return true;
    }
    // Enter accepts the right-side modifier, but the space bar accepts none.
    if (modifiers != 0)
        return false;
    if (kind == KeyKind::KeyDown && key == Key::Space) {
        machine.SetState(ButtonState::Pressed, false, now);
        host.Fire(Signal::Pressed);
        return true;
    }
    if (kind == KeyKind::KeyUp && key == Key::Space) {
        machine.SetState(machine.Previous(), false, now);
        // Click follows only if the button survived its Released handlers.
        if (host.Fire(Signal::Released))
            host.Fire(Signal::Click);
        return true;
    }
    return false;
}

void ButtonBehavior::FocusChanged(bool gained, std::uint32_t now) {
    // The target state is compared, so a running transition counts as already arrived. A pressed
    // button keeps its state whether focus comes or goes.
    if (gained && machine.To() == ButtonState::Normal)
        machine.SetState(ButtonState::Hover, false, now);
    else if (!gained && machine.To() == ButtonState::Hover)
        machine.SetState(ButtonState::Normal, false, now);
}

} // namespace varnaxwidgets
