// What a push button does with the pointer, Enter, the space bar and the focus, kept apart
// from its drawing: the state machine, the element copies it shows, and the order in which
// it reports Pressed, Released and Click. The host is the control that fires the chains.
#pragma once

#include "ButtonStateMachine.h"
#include "ElementSet.h"
#include "StateTable.h"

#include <cstdint>

namespace varnaxwidgets {

class ButtonBehavior {
public:
    enum class Signal { Click, Pressed, Released };

    class Host {
    public:
        virtual ~Host() = default;
        // Each returns false when a handler destroyed the control.
        virtual bool TakeFocus() = 0;
        virtual bool Fire(Signal signal) = 0;
        virtual bool HasFocus() = 0;
    };

    explicit ButtonBehavior(Host& host) : host(host) { machine.SetTable(&table); }
    ButtonBehavior(const ButtonBehavior&) = delete;
    ButtonBehavior& operator=(const ButtonBehavior&) = delete;

    // Takes the copies of a newly chosen style group.
    void Apply(ElementSet set);
    const ElementSet& Elements() const { return elements; }
    ButtonStateMachine& Machine() { return machine; }
    const ButtonStateMachine& Machine() const { return machine; }

    // Every pointer event is handled.
    bool MouseEvent(int event, std::uint32_t now);
    // True when handled; the control checks its visibility first.
    bool KeyboardEvent(int kind, int key, int modifiers, std::uint32_t now);
    void FocusChanged(bool gained, std::uint32_t now);

private:
    Host& host;
    ElementSet elements;
    StateTable table;
    ButtonStateMachine machine;
    // The left button went down on the control and has not been released.
    bool leftHeld = false;
};

} // namespace varnaxwidgets
