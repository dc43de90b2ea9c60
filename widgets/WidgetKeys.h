// Keyboard event kinds and the keys the widget rules name (character or virtual-key codes).
#pragma once

namespace varnaxwidgets {

namespace KeyKind {
inline constexpr int Character = 0;
inline constexpr int KeyDown = 1;
inline constexpr int KeyUp = 2;
} // namespace KeyKind

namespace Key {
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
} // namespace Key

} // namespace varnaxwidgets
