// State changes, transition timing and the flash of the push-control state machine.
#include "ButtonStateMachine.h"

namespace varnaxwidgets {

const StateTable& ButtonStateMachine::Table() const {
    static const StateTable none;
    return table ? *table : none;
}

IStateElement* ButtonStateMachine::Shown() const {
    return Table().Shown(from, to);
}

void ButtonStateMachine::Hold(ButtonState state, std::uint32_t end) {
    from = to = state;
    transitionEnd = end;
}

void ButtonStateMachine::SetState(ButtonState target, bool makeTemporary, std::uint32_t now) {
    bool resting = from == target && to == target;
    if (temporary) {
        from = previous;
        temporary = false;
    }
    previous = from;
    from = to;
    to = target;
    IStateElement* element = Shown();
    // A state asked for again while it is shown plays its sound.
    if (resting && element)
        element->PlaySound();
    if (from != to) {
        if (element) {
            StartTransition(*element, now);
        } else {
            previous = from;
            from = to;
            if (makeTemporary)
                transitionEnd = now + FlashMilliseconds;
            if (IStateElement* steady = Table().Shown(to, to))
                steady->PlaySound();
        }
    }
    temporary = makeTemporary;
}

void ButtonStateMachine::StartTransition(IStateElement& transition, std::uint32_t now) {
    transitionStart = now;
    std::uint32_t duration = static_cast<std::uint32_t>(transition.Duration());
    // The same element as the transition that was running: it turns round where it is.
    if (&transition == Table().Shown(previous, from)) {
        std::int32_t remaining = static_cast<std::int32_t>(transitionEnd - now);
        if (remaining <= 0) {
            transition.Restart(true);
            remaining = 0;
        } else {
            transition.Reverse();
        }
        transitionEnd = now + duration - static_cast<std::uint32_t>(remaining);
        return;
    }
    transition.Restart(false);
    transitionEnd = now + duration;
}

void ButtonStateMachine::Tick(std::uint32_t now) {
    if (!Passed(now, transitionEnd))
        return;
    if (from != to && !temporary) {
        SetState(to, false, now);
    } else if (from == to && temporary) {
        SetState(previous, false, now);
        temporary = false;
    } else if (from != to) {
        // A temporary state reached through a transition: hold it as a flash, then return.
        from = to;
        transitionEnd = now + FlashMilliseconds;
    }
}

} // namespace varnaxwidgets
