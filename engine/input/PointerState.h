// Process-wide pointer state: the region holding the pressed button, the hovered region
// and the root pointer targets events enter through.
#pragma once

#include "LinkedList.h"

namespace vxn {

class BasicPointerTarget;
class MouseEventObject;

class PointerState {
public:
    static PointerState& Instance();

    // Drops every reference to a region that is going away.
    void Forget(const MouseEventObject* region);

    // The region that accepted the last button-down; none after every button-up.
    MouseEventObject* pressed = nullptr;
    MouseEventObject* hovered = nullptr;
    // Set when a region keeps or takes the hover during the current move.
    bool hoverClaimed = false;
    // Walked in ascending key order; the main object is registered with key 0.
    LinkedList<BasicPointerTarget> roots;
};

// Adds a root target once; a second registration of the same target is ignored.
void RegisterRootTarget(BasicPointerTarget* target, float key);
void UnregisterRootTarget(BasicPointerTarget* target);

// Root dispatch: to the root targets in key order until one handles the event.
bool DispatchPointerEvent(int event, int x, int y);
bool DispatchScrollEvent(int amount, int event, int x, int y);

} // namespace vxn
