// Mouse messages to pointer events, root dispatch and the once-a-frame hover check.
#include "BasicPointerTarget.h"
#include "PointerEvents.h"
#include "PointerMessages.h"
#include "PointerState.h"
#include "VXNMain.h"

namespace vxn {

// Turns window mouse messages into event codes and offers each one to the root targets in
// ascending key order until one reports it handled. Button and wheel events come from messages,
// while moves come from RunHoverCheck, which polls the cursor. Both paths share the single
// PointerState, whose pressed and hovered regions are plain pointers it does not own. A region
// that is going away therefore has to be passed to Forget first.
PointerState& PointerState::Instance() {
    static PointerState state;
    return state;
}

// Both fields are tested because one region can be pressed and hovered at the same time.
void PointerState::Forget(const MouseEventObject* region) {
    if (pressed == region)
        pressed = nullptr;
    if (hovered == region)
        hovered = nullptr;
}

// A null target is ignored. A target registered again keeps its first key, so giving it another
// place means unregistering it first.
void RegisterRootTarget(BasicPointerTarget* target, float key) {
    PointerState& state = PointerState::Instance();
    if (target && !state.roots.FindNode(target))
        state.roots.Add(target, key);
}

void UnregisterRootTarget(BasicPointerTarget* target) {
    PointerState::Instance().roots.Remove(target);
}

// False means that no root handled the event; with no roots registered that is the result at once.
bool DispatchPointerEvent(int event, int x, int y) {
    auto it = PointerState::Instance().roots.OrderedFirst();
    while (BasicPointerTarget* target = it.Next())
        if (target->PropagateMouseEvent(event, x, y))
            return true;
    return false;
}

bool DispatchScrollEvent(int amount, int event, int x, int y) {
    auto it = PointerState::Instance().roots.OrderedFirst();
    while (BasicPointerTarget* target = it.Next())
        if (target->PropagateScrollEvent(amount, event, x, y))
            return true;
    return false;
}

bool HasPressedRegion() {
    return PointerState::Instance().pressed != nullptr;
}

namespace {

// The button bit of a message; 0 for an extra button other than the first two.
int ButtonBit(const platform::Message& message) {
    switch (message.button) {
    case platform::MouseButton::Left:
        return PointerEvent::Left;
    case platform::MouseButton::Right:
        return PointerEvent::Right;
    case platform::MouseButton::Middle:
        return PointerEvent::Middle;
    case platform::MouseButton::Extra:
        if (message.extraButton == 1)
            return PointerEvent::Extra1;
        return message.extraButton == 2 ? PointerEvent::Extra2 : 0;
    }
    return 0;
}

void HandleButton(const platform::Message& message) {
    int button = ButtonBit(message);
    // Without a button bit the code would be a bare kind, such as 0 | 8 = 8 for a press, so the
    // message is dropped.
    if (button == 0)
        return;
    // For the left button: a press sends 1 | 8 = 9, a release sends 1 | 16 = 17 and then the click
    // 1, a double click sends 1 | 32 = 33.
    switch (message.type) {
    case platform::MessageType::ButtonDown:
        DispatchPointerEvent(button | PointerEvent::Down, message.x, message.y);
        break;
    case platform::MessageType::ButtonUp:
        // The click follows the up; only after both is the button free again.
        DispatchPointerEvent(button | PointerEvent::Up, message.x, message.y);
        DispatchPointerEvent(button, message.x, message.y);
        // Done whether or not a target handled the two events, so no press outlives its release.
        PointerState::Instance().pressed = nullptr;
        break;
    case platform::MessageType::DoubleClick:
        DispatchPointerEvent(button | PointerEvent::DoubleClick, message.x, message.y);
        break;
    default:
        break;
    }
}

} // namespace

void HandlePointerMessage(const platform::Message& message) {
    // Integer division truncates toward zero: +60 is no notch, -240 is two back.
    int amount = message.wheelDelta / 120;
    switch (message.type) {
    case platform::MessageType::VerticalWheel:
        DispatchScrollEvent(amount, PointerEvent::VerticalWheel, message.x, message.y);
        break;
    case platform::MessageType::HorizontalWheel:
        DispatchScrollEvent(amount, PointerEvent::HorizontalWheel, message.x, message.y);
        break;
    default:
        HandleButton(message);
        break;
    }
}

platform::Point CursorClientPosition(platform::WindowSystem& window) {
    platform::Point cursor = window.CursorScreenPosition();
    platform::Rect frame = window.WindowRect();
    // Can be negative left of or above the client area. With the cursor at 500, the frame at 100
    // and a client origin of 8, x is 392.
    return {cursor.x - frame.left - ClientOrigin.x, cursor.y - frame.top - ClientOrigin.y};
}

void RunHoverCheck(platform::WindowSystem& window) {
    platform::Point at = CursorClientPosition(window);
    PointerState& state = PointerState::Instance();
    // Must be reset before the move goes out, since regions set it during that dispatch. A value
    // left from the last frame would suppress the out callback below.
    state.hoverClaimed = false;
    DispatchPointerEvent(PointerEvent::Move, at.x, at.y);
    if (state.hoverClaimed || !state.hovered)
        return;
    // The out callback still finds its region hovered; it is forgotten afterwards.
    MouseEventObject* left = state.hovered;
    if (left->out)
        left->out(PointerEvent::Out, at.x, at.y, left->data);
    state.hovered = nullptr;
}

} // namespace vxn
