// The keys the widget rules name (character or virtual-key codes); the event kinds are the
// engine's KeyboardEventKind.
#pragma once

#include "KeyboardEventObject.h"

namespace varnaxwidgets {

namespace KeyKind = vxn::KeyboardEventKind;

namespace Key {
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
} // namespace Key

} // namespace varnaxwidgets
