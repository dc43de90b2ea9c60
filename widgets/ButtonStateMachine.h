// The state machine shared by buttons, checkboxes, radio buttons and the slider arrows:
// which state is shown, timed transitions between states (reversed from where they are when
// the pointer changes its mind), and short temporary flashes. It knows its look only as a
// table of elements and is given the time, so it runs without GL, a theme or a clock.
#pragma once

#include "StateTable.h"

#include <cstdint>

namespace varnaxwidgets {

class ButtonStateMachine {
public:
    // How long a temporary state entered without a transition lasts, and how long one
    // entered with a transition holds its target once the transition has run.
    static constexpr std::uint32_t FlashMilliseconds = 100;

    // The table is not owned; null shows nothing.
    void SetTable(const StateTable* table) { this->table = table; }

    // Moves towards the target: through the table's transition when there is one, else at
    // once. A temporary state returns to the state before it (Tick).
    void SetState(ButtonState target, bool temporary, std::uint32_t now);
    // Once the transition end has passed: a transition settles into its target, a flash
    // returns to the state before it.
    void Tick(std::uint32_t now);
    // The element for the current (from, to).
    IStateElement* Shown() const;

    // The mouse-leave rule of a focused button claims it was heading for the pressed state,
    // so the pressed-to-hover transition runs.
    void SetTo(ButtonState state) { to = state; }
    // Rests in the state until the given end (a checkbox's toggle).
    void Hold(ButtonState state, std::uint32_t end);

    ButtonState Previous() const { return previous; }
    ButtonState From() const { return from; }
    ButtonState To() const { return to; }
    bool Temporary() const { return temporary; }
    std::uint32_t TransitionStart() const { return transitionStart; }
    std::uint32_t TransitionEnd() const { return transitionEnd; }

    // Times compare by subtraction, so the clock may wrap.
    static bool Passed(std::uint32_t now, std::uint32_t end) {
        return static_cast<std::int32_t>(now - end) > 0;
    }

private:
    const StateTable& Table() const;
    void StartTransition(IStateElement& transition, std::uint32_t now);

    const StateTable* table = nullptr;
    ButtonState previous = ButtonState::Normal;
    ButtonState from = ButtonState::Normal;
    ButtonState to = ButtonState::Normal;
    std::uint32_t transitionStart = 0;
    std::uint32_t transitionEnd = 0;
    bool temporary = false;
};

} // namespace varnaxwidgets
