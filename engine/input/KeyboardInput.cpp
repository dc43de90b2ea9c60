// Key messages to keyboard events: the modifier word, the registry of keyboard targets and
// the newest-first dispatch.
#include "KeyboardEventObject.h"
#include "KeyboardMessages.h"
#include "PointerCollection.h"
#include "PointerEvents.h"

#include <cstdint>

namespace vxn {

// Turns key messages into keystroke events and keeps the modifier word sent along with them.
// HandleKeyboardMessage updates ModifierKeys and calls DispatchKeyboardEvent, which asks the
// registered targets from the highest slot down until one consumes the keystroke. System key-down
// and key-up messages only change the word. Targets are held as plain pointers and looked up by
// the token given at registration, so a target must stay alive until it is unregistered.
int ModifierKeys = 0;

void ClearModifierKeys() {
    ModifierKeys = 0;
}

namespace {

// Windows virtual-key codes the modifier word follows.
constexpr std::uint32_t VkShift = 0x10;
constexpr std::uint32_t VkControl = 0x11;
constexpr std::uint32_t VkAlt = 0x12;
constexpr std::uint32_t VkLeftWindows = 0x5B;
constexpr std::uint32_t VkRightWindows = 0x5C;
// Key data of a first press of the right shift key (scan code 0x36, repeat count 1).
constexpr std::uint32_t RightShiftFirstPress = 0x00360001;

class KeyboardRegistry {
public:
    int Add(KeyboardEventObject* target) {
        // Incremented before use, so the first token is 1 and 0 stays free to mean no target.
        // Registering a target again overwrites its token, and the earlier one is no longer found.
        target->token = ++lastToken;
        targets.Add(target);
        return target->token;
    }

    int Find(int token) const {
        for (int i = 0; i < targets.End(); ++i)
            if (KeyboardEventObject* target = targets.Slot(i); target && target->token == token)
                return i;
        return -1;
    }

    PointerCollection<KeyboardEventObject> targets{50, 50};

private:
    int lastToken = 0;
};

KeyboardRegistry& Registry() {
    // Built on first use, so targets can register even during static initialization.
    static KeyboardRegistry registry;
    return registry;
}

KeyboardCallback CallbackFor(const KeyboardEventObject& target, int kind) {
    switch (kind) {
    case KeyboardEventKind::Character:
        return target.character;
    case KeyboardEventKind::KeyDown:
        return target.keyDown;
    case KeyboardEventKind::KeyUp:
        return target.keyUp;
    default:
        return nullptr;
    }
}

// Shift, Control and Alt keep the RightSide bit, while ordinary keys drop it. A first press of
// right shift (key data 0x00360001) gives RightSide and Shift; a letter pressed next takes the
// default case and leaves just Shift.
int KeyDownModifiers(int word, const platform::Message& message) {
    // Set, not added: the bit outlives a shift release, and a second press must not carry
    // into a bit that means nothing.
    if (message.keyData == RightShiftFirstPress)
        word |= ModifierKey::RightSide;
    switch (message.key) {
    case VkShift:
        return word | ModifierKey::Shift;
    case VkControl:
        return word | ModifierKey::Control;
    case VkAlt:
        return word | ModifierKey::Alt;
    case VkLeftWindows:
        return (word & ~ModifierKey::RightSide) | ModifierKey::Windows;
    case VkRightWindows:
        return word | ModifierKey::Windows | ModifierKey::RightSide;
    default:
        return word & ~ModifierKey::RightSide;
    }
}

int KeyUpModifiers(int word, std::uint32_t key) {
    switch (key) {
    case VkShift:
        return word & ~ModifierKey::Shift;
    case VkControl:
        return word & ~ModifierKey::Control;
    case VkAlt:
        return word & ~ModifierKey::Alt;
    case VkLeftWindows:
    case VkRightWindows:
        // Both Windows keys share one bit, so releasing either clears it together with the side.
        return word & ~(ModifierKey::Windows | ModifierKey::RightSide);
    default:
        return word;
    }
}

} // namespace

int RegisterKeyboardEvent(KeyboardEventObject* target) {
    return target ? Registry().Add(target) : 0;
}

KeyboardEventObject* FindKeyboardEvent(int token) {
    KeyboardRegistry& registry = Registry();
    // Find gives -1 for an unknown token, so this relies on Slot answering null for that index.
    return registry.targets.Slot(registry.Find(token));
}

bool EnableKeyboardEvent(int token) {
    KeyboardEventObject* target = FindKeyboardEvent(token);
    if (target)
        target->enabled = true;
    return target != nullptr;
}

bool DisableKeyboardEvent(int token) {
    KeyboardEventObject* target = FindKeyboardEvent(token);
    if (target)
        target->enabled = false;
    return target != nullptr;
}

bool UnregisterKeyboardEvent(int token) {
    KeyboardRegistry& registry = Registry();
    int slot = registry.Find(token);
    if (slot < 0)
        return false;
    // Leaves a null entry that a dispatch already under way skips.
    registry.targets.EmptySlot(slot);
    return true;
}

bool DispatchKeyboardEvent(int kind, int key, int modifiers) {
    // A local index, not the collection's cursor: a callback may dispatch or register.
    PointerCollection<KeyboardEventObject>& targets = Registry().targets;
    bool modified = (modifiers & ModifierKey::Modifying) != 0;
    // The end is read once, so a target added above it by a callback misses this keystroke. A
    // reused slot keeps its place: with slots 0 to 2 filled and 0 emptied, the next target lands
    // in 0 and is asked last.
    for (int slot = targets.End() - 1; slot >= 0; --slot) {
        KeyboardEventObject* target = targets.Slot(slot);
        if (!target || !target->enabled || (modified && !target->acceptsModifiedKeys))
            continue;
        KeyboardCallback callback = CallbackFor(*target, kind);
        // The target may unregister itself inside the call; nothing of it is read after.
        if (callback && callback(kind, key, modifiers, target->data))
            return true;
    }
    return false;
}

void HandleKeyboardMessage(const platform::Message& message) {
    int key = static_cast<int>(message.key);
    switch (message.type) {
    case platform::MessageType::KeyDown:
        // Updated before the dispatch here but after it for a key up, so both the press and the
        // release of Control carry the Control bit. Targets that do not accept modified keys
        // therefore hear neither.
        ModifierKeys = KeyDownModifiers(ModifierKeys, message);
        DispatchKeyboardEvent(KeyboardEventKind::KeyDown, key, ModifierKeys);
        break;
    case platform::MessageType::KeyUp:
        DispatchKeyboardEvent(KeyboardEventKind::KeyUp, key, ModifierKeys);
        ModifierKeys = KeyUpModifiers(ModifierKeys, message.key);
        break;
    case platform::MessageType::Char:
        DispatchKeyboardEvent(KeyboardEventKind::Character, key, ModifierKeys);
        break;
    case platform::MessageType::SysKeyDown:
        ModifierKeys |= ModifierKey::Alt;
        break;
    case platform::MessageType::SysKeyUp:
        ModifierKeys &= ~ModifierKey::Alt;
        break;
    case platform::MessageType::SysChar:
        // Set before the dispatch so the character counts as modified even if no system key-down
        // came first.
        ModifierKeys |= ModifierKey::Alt;
        DispatchKeyboardEvent(KeyboardEventKind::Character, key, ModifierKeys);
        ModifierKeys &= ~ModifierKey::Alt;
        break;
    default:
        break;
    }
}

} // namespace vxn
