// Pointer side of the window procedure and the per-frame hover check.
#pragma once

#include "Message.h"
#include "WindowSystem.h"

namespace vxn {

// Button down, up and double-click messages and both wheels.
void HandlePointerMessage(const platform::Message& message);
// Once per frame from PumpMessages: moves hover state to where the cursor is now.
void RunHoverCheck(platform::WindowSystem& window);
// True while a region holds the pressed button (such events travel on outside layers).
bool HasPressedRegion();
// The cursor in client pixels, from its screen position and the window's place.
platform::Point CursorClientPosition(platform::WindowSystem& window);

} // namespace vxn
