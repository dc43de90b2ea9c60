// The keys the widget rules name (character or virtual-key codes); the event kinds are the
// engine's KeyboardEventKind.
#pragma once

#include "KeyboardEventObject.h"

namespace varnaxwidgets {

namespace KeyKind = vxn::KeyboardEventKind;

namespace Key {
// Characters.
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
// Virtual keys.
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
} // namespace Key

} // namespace varnaxwidgets
