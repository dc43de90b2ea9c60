// Table from SDL scancodes to Windows virtual keys and scan codes.
#include "SdlKeyMap.h"

#include <array>

namespace platform {
namespace {

// Turns an SDL key into the virtual key, scan code and extended flag that Windows would report.
// LookupWindowsKey first finds the physical scan code of a letter or digit key, then tries four
// sources in order: a letter from the layout, a digit from the layout, the position table, and the
// US meaning of a letter or digit key. The order matters, since a key that types a letter must not
// be caught by its table row. Everything here is constant data, so a lookup depends on its
// arguments alone.
struct Entry {
    SDL_Scancode scancode;
    WindowsKey key;
};

// Each row holds virtual key, scan code and extended flag, found by a linear search on the
// scancode. Keys that share codes differ in the flag: both Enter keys are 0x0D with 0x1C, and only
// the keypad one is extended. The two Shift keys differ by scan code instead. Letters and digits
// have no rows, because the layout decides them first.
constexpr Entry Table[] = {
    {SDL_SCANCODE_BACKSPACE, {0x08, 0x0E, false}},
    {SDL_SCANCODE_TAB, {0x09, 0x0F, false}},
    {SDL_SCANCODE_RETURN, {0x0D, 0x1C, false}},
    {SDL_SCANCODE_KP_ENTER, {0x0D, 0x1C, true}},
    {SDL_SCANCODE_LSHIFT, {0x10, 0x2A, false}},
    {SDL_SCANCODE_RSHIFT, {0x10, 0x36, false}},
    {SDL_SCANCODE_LCTRL, {0x11, 0x1D, false}},
    {SDL_SCANCODE_RCTRL, {0x11, 0x1D, true}},
    {SDL_SCANCODE_LALT, {0x12, 0x38, false}},
    {SDL_SCANCODE_RALT, {0x12, 0x38, true}},
    {SDL_SCANCODE_PAUSE, {0x13, 0x45, false}},
    {SDL_SCANCODE_CAPSLOCK, {0x14, 0x3A, false}},
    {SDL_SCANCODE_ESCAPE, {0x1B, 0x01, false}},
    {SDL_SCANCODE_SPACE, {0x20, 0x39, false}},
    {SDL_SCANCODE_PAGEUP, {0x21, 0x49, true}},
    {SDL_SCANCODE_PAGEDOWN, {0x22, 0x51, true}},
    {SDL_SCANCODE_END, {0x23, 0x4F, true}},
    {SDL_SCANCODE_HOME, {0x24, 0x47, true}},
    {SDL_SCANCODE_LEFT, {0x25, 0x4B, true}},
    {SDL_SCANCODE_UP, {0x26, 0x48, true}},
    {SDL_SCANCODE_RIGHT, {0x27, 0x4D, true}},
    {SDL_SCANCODE_DOWN, {0x28, 0x50, true}},
    {SDL_SCANCODE_INSERT, {0x2D, 0x52, true}},
    {SDL_SCANCODE_DELETE, {0x2E, 0x53, true}},
    {SDL_SCANCODE_LGUI, {0x5B, 0x5B, true}},
    {SDL_SCANCODE_RGUI, {0x5C, 0x5C, true}},
    {SDL_SCANCODE_APPLICATION, {0x5D, 0x5D, true}},
    {SDL_SCANCODE_KP_0, {0x60, 0x52, false}},
    {SDL_SCANCODE_KP_1, {0x61, 0x4F, false}},
    {SDL_SCANCODE_KP_2, {0x62, 0x50, false}},
    {SDL_SCANCODE_KP_3, {0x63, 0x51, false}},
    {SDL_SCANCODE_KP_4, {0x64, 0x4B, false}},
    {SDL_SCANCODE_KP_5, {0x65, 0x4C, false}},
    {SDL_SCANCODE_KP_6, {0x66, 0x4D, false}},
    {SDL_SCANCODE_KP_7, {0x67, 0x47, false}},
    {SDL_SCANCODE_KP_8, {0x68, 0x48, false}},
    {SDL_SCANCODE_KP_9, {0x69, 0x49, false}},
    {SDL_SCANCODE_KP_MULTIPLY, {0x6A, 0x37, false}},
    {SDL_SCANCODE_KP_PLUS, {0x6B, 0x4E, false}},
    {SDL_SCANCODE_KP_MINUS, {0x6D, 0x4A, false}},
    {SDL_SCANCODE_KP_PERIOD, {0x6E, 0x53, false}},
    {SDL_SCANCODE_KP_DIVIDE, {0x6F, 0x35, true}},
    {SDL_SCANCODE_F1, {0x70, 0x3B, false}},
    {SDL_SCANCODE_F2, {0x71, 0x3C, false}},
    {SDL_SCANCODE_F3, {0x72, 0x3D, false}},
    {SDL_SCANCODE_F4, {0x73, 0x3E, false}},
    {SDL_SCANCODE_F5, {0x74, 0x3F, false}},
    {SDL_SCANCODE_F6, {0x75, 0x40, false}},
    {SDL_SCANCODE_F7, {0x76, 0x41, false}},
    {SDL_SCANCODE_F8, {0x77, 0x42, false}},
    {SDL_SCANCODE_F9, {0x78, 0x43, false}},
    {SDL_SCANCODE_F10, {0x79, 0x44, false}},
    {SDL_SCANCODE_F11, {0x7A, 0x57, false}},
    {SDL_SCANCODE_F12, {0x7B, 0x58, false}},
    {SDL_SCANCODE_NUMLOCKCLEAR, {0x90, 0x45, true}},
    {SDL_SCANCODE_SCROLLLOCK, {0x91, 0x46, false}},
    {SDL_SCANCODE_SEMICOLON, {0xBA, 0x27, false}},
    {SDL_SCANCODE_EQUALS, {0xBB, 0x0D, false}},
    {SDL_SCANCODE_COMMA, {0xBC, 0x33, false}},
    {SDL_SCANCODE_MINUS, {0xBD, 0x0C, false}},
    {SDL_SCANCODE_PERIOD, {0xBE, 0x34, false}},
    {SDL_SCANCODE_SLASH, {0xBF, 0x35, false}},
    {SDL_SCANCODE_GRAVE, {0xC0, 0x29, false}},
    {SDL_SCANCODE_LEFTBRACKET, {0xDB, 0x1A, false}},
    {SDL_SCANCODE_BACKSLASH, {0xDC, 0x2B, false}},
    {SDL_SCANCODE_RIGHTBRACKET, {0xDD, 0x1B, false}},
    {SDL_SCANCODE_APOSTROPHE, {0xDE, 0x28, false}},
};

// Set-1 scan codes of the letter keys A..Z and digit keys 0..9 at their US positions.
constexpr std::array<std::uint8_t, 26> LetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Indexed by the digit's value, so 0 comes first here although its key sits after 9.
constexpr std::array<std::uint8_t, 10> DigitScan = {0x0B, 0x02, 0x03, 0x04, 0x05,
                                                    0x06, 0x07, 0x08, 0x09, 0x0A};

// Scan code of the physical letter or digit key, 0 when the key is neither.
std::uint8_t PhysicalScan(SDL_Scancode scancode) {
    // SDL numbers the letters without gaps, so the difference is the index: C gives 2 and scan
    // code 0x2E.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return LetterScan[scancode - SDL_SCANCODE_A];
    // SDL numbers 1 to 9 in a row and puts 0 after them. The added 1 skips the slot of digit 0:
    // key 3 gives index 3 and scan code 0x04.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return DigitScan[scancode - SDL_SCANCODE_1 + 1];
    if (scancode == SDL_SCANCODE_0)
        return DigitScan[0];
    // Neither array contains 0, so it can stand for "not a letter or digit key".
    return 0;
}

} // namespace

// Writes key only when it returns true; on false the caller's value is unchanged.
bool LookupWindowsKey(SDL_Scancode scancode, SDL_Keycode sym, WindowsKey& key) {
    std::uint8_t scan = PhysicalScan(scancode);
    // The virtual key follows the layout while the scan code stays physical: on a French keyboard
    // the key at the US Q position types a, giving 0x41 with scan code 0x10.
    if (sym >= 'a' && sym <= 'z') {
        key = {static_cast<std::uint8_t>(sym - 'a' + 'A'), scan, false};
        return true;
    }
    // The scan test limits this to physical letter and digit keys; any other key goes on to the
    // table.
    if (sym >= '0' && sym <= '9' && scan != 0) {
        key = {static_cast<std::uint8_t>(sym), scan, false};
        return true;
    }
    for (const Entry& entry : Table)
        if (entry.scancode == scancode) {
            key = entry.key;
            return true;
        }
    // Reached, for example, by the French 1 key, whose unshifted symbol is an ampersand: it
    // becomes virtual key 0x31 with scan code 0x02.
    if (scan != 0) {
        // A letter or digit key whose layout gives something else: its US meaning.
        bool letter = scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z;
        // Key 5 gives '1' + 4 = '5'. Key 0 needs its own case because its scancode follows that of
        // 9.
        int vk = letter ? 'A' + (scancode - SDL_SCANCODE_A)
                        : (scancode == SDL_SCANCODE_0 ? '0' : '1' + (scancode - SDL_SCANCODE_1));
        key = {static_cast<std::uint8_t>(vk), scan, false};
        return true;
    }
    return false;
}

} // namespace platform
