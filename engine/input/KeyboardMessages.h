// Keyboard side of the window procedure: key and character messages to keyboard targets.
#pragma once

#include "Message.h"

namespace vxn {

// Key down/up, character, system key down/up and system character messages.
void HandleKeyboardMessage(const platform::Message& message);

} // namespace vxn
