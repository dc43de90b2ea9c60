// The window message record: what the engine's window procedure reads from the queue,
// in the terms of the Windows messages it was designed around.
#pragma once

#include <cstdint>

namespace platform {

enum class MessageType : std::uint8_t {
    None,
    Destroy,
    Activate,
    EraseBackground,
    KeyDown,
    KeyUp,
    Char,
    SysKeyDown,
    SysKeyUp,
    SysChar,
    ButtonDown,
    ButtonUp,
    DoubleClick,
    VerticalWheel,
    HorizontalWheel,
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Extra };

struct Message {
    MessageType type = MessageType::None;
    // Activate: true when the window became active.
    bool active = false;
    // Key messages: Windows virtual-key code; character messages: Windows-1252 code.
    std::uint32_t key = 0;
    // Key messages: repeat count, scan code, extended, context, previous state, transition.
    std::uint32_t keyData = 0;
    MouseButton button = MouseButton::Left;
    // Extra button number (1 or 2 for the two extra buttons).
    int extraButton = 0;
    // Mouse messages: position in client pixels.
    int x = 0;
    int y = 0;
    // Wheel messages: the Windows delta, 120 a notch; positive away from the user or right.
    int wheelDelta = 0;
};

} // namespace platform
