// Pointer event codes (a button bit combined with a kind bit) and the process-wide
// modifier-key word.
#pragma once

namespace vxn {

namespace PointerEvent {
// Button bits.
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
inline constexpr int Extra1 = 64;
inline constexpr int Extra2 = 128;
// Kind bits; a button bit alone is a click.
inline constexpr int Down = 8;
inline constexpr int Up = 16;
inline constexpr int DoubleClick = 32;
// Whole codes.
inline constexpr int Over = 37;
inline constexpr int Out = 38;
inline constexpr int Move = 39;
inline constexpr int VerticalWheel = 41;
inline constexpr int HorizontalWheel = 42;

// Bits that keep an event travelling outside a layer's rectangle while a button is held.
inline constexpr int HeldBits = Left | Right | Middle | DoubleClick;
} // namespace PointerEvent

namespace ModifierKey {
inline constexpr int Shift = 1;
inline constexpr int Control = 2;
inline constexpr int Alt = 4;
inline constexpr int Windows = 8;
// Set with Shift for the right shift key, and with Windows for the right Windows key.
inline constexpr int RightSide = 32;
// Keys that make a keystroke "modified" for keyboard targets.
inline constexpr int Modifying = Control | Alt | Windows;
} // namespace ModifierKey

// The modifier word of the keys held now; readable by every part of the program.
extern int ModifierKeys;

// Start-up: no modifier held.
void ClearModifierKeys();

} // namespace vxn
