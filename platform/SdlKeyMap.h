// Physical keys in Windows terms: virtual-key code, set-1 scan code, extended-key flag.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

struct WindowsKey {
    std::uint8_t virtualKey = 0;
    std::uint8_t scanCode = 0;
    bool extended = false;
};

// The Windows key for an SDL key; letters and digits follow the keyboard layout (sym),
// the rest the physical position. False for keys with no Windows counterpart.
bool LookupWindowsKey(SDL_Scancode scancode, SDL_Keycode sym, WindowsKey& key);

} // namespace platform
