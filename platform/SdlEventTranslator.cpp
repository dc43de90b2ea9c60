// SDL events to window messages: virtual keys, key data, translated characters,
// double clicks, wheels and window state.
#include "SdlEventTranslator.h"

#include "SdlKeyMap.h"
#include "Windows1252Text.h"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// Turns SDL events into window messages, appended to the caller's vector in the order they should
// be handled. A key press gives a key message and sometimes a character message right after it,
// while ordinary typed text comes from separate text events. The modifiers stored by the latest
// key event decide whether such text is dropped, so events must be translated in the order they
// occurred. The last button press is also remembered, to recognise double clicks, and a flag keeps
// the destroy message from being sent twice.
bool AltHeld(std::uint16_t mod) {
    // The Mode key marks AltGr, which types characters instead of forming system keys.
    return (mod & KMOD_ALT) != 0 && (mod & KMOD_MODE) == 0;
}
// Mode is excluded here too, so a Control bit reported along with AltGr does not make
// TranslateText drop the typed character.
bool CtrlHeld(std::uint16_t mod) {
    return (mod & KMOD_CTRL) != 0 && (mod & KMOD_MODE) == 0;
}

// Alt combinations (without Control) are system keys, as is the Alt key itself.
bool IsSystemKey(const SDL_KeyboardEvent& event) {
    std::uint16_t mod = event.keysym.mod;
    // Control wins over Alt: a key pressed with both held gives a plain KeyDown, not a SysKeyDown.
    if (CtrlHeld(mod))
        return false;
    SDL_Scancode code = event.keysym.scancode;
    // The scan codes are tested as well because the Alt key's own release may no longer carry the
    // Alt modifier.
    return AltHeld(mod) || code == SDL_SCANCODE_LALT ||
           (code == SDL_SCANCODE_RALT && (mod & KMOD_MODE) == 0);
}

std::uint32_t KeyData(const WindowsKey& key, bool down, bool repeat, bool altContext) {
    // The repeat count is always 1, even for a held key. With scan code 0x1E and no other flags, a
    // first press gives 0x001E0001, an automatic repeat 0x401E0001 and a release 0xC01E0001.
    std::uint32_t data = 1u | (std::uint32_t{key.scanCode} << 16);
    if (key.extended)
        data |= 1u << 24;
    if (altContext)
        data |= 1u << 29;
    // Bit 30 says the key was already down before this event, which holds for a release as well as
    // for a repeat.
    if (!down || repeat)
        data |= 1u << 30;
    if (!down)
        data |= 1u << 31;
    return data;
}

Message CharMessage(MessageType type, std::uint32_t code) {
    Message message;
    message.type = type;
    message.key = code;
    return message;
}

// The control character key translation gives a plain key down; 0 for none.
std::uint32_t ControlCharacter(SDL_Keycode sym, std::uint16_t mod) {
    if (CtrlHeld(mod)) {
        // Letters map to their place in the alphabet: Control with A gives 1, with Z gives 26.
        if (sym >= 'a' && sym <= 'z')
            return static_cast<std::uint32_t>(sym - 'a' + 1);
        if (sym == SDLK_BACKSPACE)
            return 127;
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)
            return 10;
        return sym == SDLK_ESCAPE ? 27 : 0;
    }
    // Without Control, letters and other printable keys give 0 here because they arrive as text
    // events; returning them would type each one twice.
    switch (sym) {
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    default:
        return 0;
    }
}

// The character an Alt combination types; 0 for none.
std::uint32_t SystemCharacter(SDL_Keycode sym, std::uint16_t mod) {
    if (sym >= 'a' && sym <= 'z') {
        // Shift and Caps Lock cancel each other: either one alone gives 'A' for the A key, both
        // together give 'a'.
        bool upper = ((mod & KMOD_SHIFT) != 0) != ((mod & KMOD_CAPS) != 0);
        return static_cast<std::uint32_t>(upper ? sym - 'a' + 'A' : sym);
    }
    // Keycodes outside printable ASCII, such as function keys, type nothing.
    return sym >= 32 && sym < 127 ? static_cast<std::uint32_t>(sym) : 0;
}

} // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<Message>& out) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, event.type == SDL_KEYDOWN, out);
        break;
    case SDL_TEXTINPUT:
        TranslateText(event.text, out);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, out);
        break;
    case SDL_MOUSEWHEEL:
        TranslateWheel(event.wheel, out);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event.window, out);
        break;
    case SDL_QUIT:
        AddDestroy(out);
        break;
    default:
        break;
    }
}

void SdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& event, bool down,
                                      std::vector<Message>& out) {
    // Stored before the lookup can return early, so that even a key without a Windows counterpart
    // updates what TranslateText relies on.
    modifiers = event.keysym.mod;
    WindowsKey key;
    if (!LookupWindowsKey(event.keysym.scancode, event.keysym.sym, key))
        return;
    bool system = IsSystemKey(event);
    Message message;
    if (system)
        message.type = down ? MessageType::SysKeyDown : MessageType::SysKeyUp;
    else
        message.type = down ? MessageType::KeyDown : MessageType::KeyUp;
    message.key = key.virtualKey;
    // The context bit needs Alt to be held as well as a system key, so an Alt release that no
    // longer carries the modifier goes without it.
    message.keyData = KeyData(key, down, event.repeat != 0, system && AltHeld(modifiers));
    out.push_back(message);
    // Only presses, repeats included, produce characters.
    if (!down)
        return;
    if (system) {
        if (std::uint32_t code = SystemCharacter(event.keysym.sym, modifiers))
            out.push_back(CharMessage(MessageType::SysChar, code));
    } else if (std::uint32_t code = ControlCharacter(event.keysym.sym, modifiers)) {
        out.push_back(CharMessage(MessageType::Char, code));
    }
}

void SdlEventTranslator::TranslateText(const SDL_TextInputEvent& event, std::vector<Message>& out) {
    // With Control or Alt held the key events already gave what translation would.
    if (AltHeld(modifiers) || CtrlHeld(modifiers))
        return;
    // The length is capped at the array size, so the read stays inside the event even without a
    // terminator.
    std::string_view text(event.text, ::strnlen(event.text, sizeof event.text));
    for (char byte : Utf8ToWindows1252(text)) {
        // Where char is signed, codes from 128 up would be negative and fail the test below
        // without this cast.
        auto code = static_cast<unsigned char>(byte);
        // Control characters are left out because TranslateKey already produces them from the key
        // press.
        if (code >= 32 && code != 127)
            out.push_back(CharMessage(MessageType::Char, code));
    }
}

void SdlEventTranslator::TranslateButton(const SDL_MouseButtonEvent& event, bool down,
                                         std::vector<Message>& out) {
    Message message;
    message.x = event.x;
    message.y = event.y;
    switch (event.button) {
    case SDL_BUTTON_LEFT:
        message.button = MouseButton::Left;
        break;
    case SDL_BUTTON_MIDDLE:
        message.button = MouseButton::Middle;
        break;
    case SDL_BUTTON_RIGHT:
        message.button = MouseButton::Right;
        break;
    default:
        message.button = MouseButton::Extra;
        // SDL numbers the extra buttons consecutively, so SDL_BUTTON_X1 becomes 1 and the one
        // after it 2.
        message.extraButton = event.button - SDL_BUTTON_X1 + 1;
        break;
    }
    // A release leaves the remembered press untouched; otherwise the release between two clicks
    // would break every double click.
    if (!down) {
        message.type = MessageType::ButtonUp;
        out.push_back(message);
        return;
    }
    // The second press must use the same button, come in less than DoubleClickTime and lie no
    // further than DoubleClickDistance away on each axis.
    bool twice = lastDownValid && lastDownButton == event.button &&
                 event.timestamp - lastDownTime < DoubleClickTime &&
                 std::abs(event.x - lastDownX) <= DoubleClickDistance &&
                 std::abs(event.y - lastDownY) <= DoubleClickDistance;
    // A double click replaces the second ButtonDown rather than following it. Three quick presses
    // on one spot give ButtonDown, DoubleClick, ButtonDown.
    message.type = twice ? MessageType::DoubleClick : MessageType::ButtonDown;
    // After a double click the next press starts a new pair.
    lastDownValid = !twice;
    lastDownButton = event.button;
    lastDownTime = event.timestamp;
    lastDownX = event.x;
    lastDownY = event.y;
    out.push_back(message);
}

void SdlEventTranslator::TranslateWheel(const SDL_MouseWheelEvent& event,
                                        std::vector<Message>& out) {
    // A flipped event carries reversed amounts, so the sign turns them back: y of 2 gives 240
    // normally and -240 when flipped.
    int sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    Message message;
    message.x = event.mouseX;
    message.y = event.mouseY;
    if (event.y != 0) {
        message.type = MessageType::VerticalWheel;
        message.wheelDelta = sign * event.y * 120;
        out.push_back(message);
    }
    // One event can move both axes; it then gives two messages, the vertical one first.
    if (event.x != 0) {
        message.type = MessageType::HorizontalWheel;
        message.wheelDelta = sign * event.x * 120;
        out.push_back(message);
    }
}

void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& event, std::vector<Message>& out) {
    Message message;
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        message.type = MessageType::Activate;
        message.active = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        out.push_back(message);
        break;
    // Whatever the window showed may be gone: the next frame must be drawn.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        message.type = MessageType::EraseBackground;
        out.push_back(message);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        AddDestroy(out);
        break;
    default:
        break;
    }
}

// The close button brings both a window close and a quit event; the window dies once.
void SdlEventTranslator::AddDestroy(std::vector<Message>& out) {
    if (destroySent)
        return;
    destroySent = true;
    Message message;
    message.type = MessageType::Destroy;
    out.push_back(message);
}

} // namespace platform
