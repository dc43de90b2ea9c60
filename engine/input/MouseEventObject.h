// A rectangular region registered on a pointer target, with the callbacks it reacts with.
#pragma once

namespace vxn {

class BasicPointerTarget;

// Button, over, out and move callbacks: (event code, x, y, data); true when handled.
using PointerCallback = bool (*)(int event, int x, int y, void* data);
// Wheel callbacks: (amount in notches, event code, x, y, data); true when handled.
using WheelCallback = bool (*)(int amount, int event, int x, int y, void* data);

class MouseEventObject {
public:
    // Borders are exclusive: a point on the edge is outside.
    bool Contains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    PointerCallback over = nullptr;
    PointerCallback reserved = nullptr;
    PointerCallback out = nullptr;
    PointerCallback click = nullptr;
    PointerCallback move = nullptr;
    PointerCallback down = nullptr;
    PointerCallback up = nullptr;
    PointerCallback doubleClick = nullptr;
    WheelCallback verticalWheel = nullptr;
    WheelCallback horizontalWheel = nullptr;
    BasicPointerTarget* owner = nullptr;
    void* data = nullptr;
    bool enabled = true;
    // Unregistered while its target was walking its regions; released after the walk.
    bool removed = false;
};

} // namespace vxn
