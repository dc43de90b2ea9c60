// A keyboard target and the process-wide registry that keystrokes are offered to.
#pragma once

namespace vxn {

namespace KeyboardEventKind {
inline constexpr int Character = 0;
inline constexpr int KeyDown = 1;
inline constexpr int KeyUp = 2;
} // namespace KeyboardEventKind

// (kind, character or virtual-key code, modifier word, data); true when consumed.
using KeyboardCallback = bool (*)(int kind, int key, int modifiers, void* data);

class KeyboardEventObject {
public:
    KeyboardCallback character = nullptr;
    KeyboardCallback keyDown = nullptr;
    KeyboardCallback keyUp = nullptr;
    // What registration returned; set by the registry.
    int token = 0;
    void* data = nullptr;
    // Also receives keystrokes made while control, alt or a Windows key is held.
    bool acceptsModifiedKeys = false;
    bool enabled = true;
};

// Stores a copy of the target in the first free slot; the token (never 0, never reused)
// identifies it from then on.
int RegisterKeyboardEvent(const KeyboardEventObject& target);
// Each returns false for a token that is not registered.
bool EnableKeyboardEvent(int token);
bool DisableKeyboardEvent(int token);
bool UnregisterKeyboardEvent(int token);
// The registered copy, or null.
KeyboardEventObject* FindKeyboardEvent(int token);

// Offers a keystroke to the targets from the newest slot down until one consumes it.
bool DispatchKeyboardEvent(int kind, int key, int modifiers);

} // namespace vxn
