// The record a frame's "Keypreview" and "Keyboard" chains carry.
#pragma once

namespace varnaxwidgets {

struct keyboard_event_params {
    int kind;
    int modifiers;
    int key;
    // A handler sets it to stop the key.
    bool* handled;
};

} // namespace varnaxwidgets
