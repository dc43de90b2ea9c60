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

// Stores the target itself in the first free slot, so later changes to it are seen, and
// writes the returned token (never 0, never reused) into it; 0 for no target. The target
// is not owned: unregister it before it is destroyed.
int RegisterKeyboardEvent(KeyboardEventObject* target);
// Each returns false for a token that is not registered.
bool EnableKeyboardEvent(int token);
bool DisableKeyboardEvent(int token);
// Empties the target's slot; the target itself is left alone.
bool UnregisterKeyboardEvent(int token);
// The registered target, or null.
KeyboardEventObject* FindKeyboardEvent(int token);

// Offers a keystroke to the targets from the newest slot down until one consumes it.
bool DispatchKeyboardEvent(int kind, int key, int modifiers);

} // namespace vxn
