// Start-up steps of VXNMain::Initialize that belong to other engine parts and to the widget
// library; each part installs its own hook. An empty hook is skipped.
#pragma once

#include <functional>

namespace vxn {

class VXNMain;

struct StartupHooks {
    // Step 1: the pointer code's "system cursor shown" flag is set.
    static inline std::function<void()> markSystemCursorShown;
    // Step 4: open the default audio device and make a context current; may fail silently.
    static inline std::function<void(VXNMain&)> openAudio;
    // Step 5: clear the keyboard modifier word.
    static inline std::function<void()> clearModifierKeys;
    // Step 6: called every frame by the 0 ms interval; advances every animator.
    static inline std::function<void()> advanceAnimators;
    // Step 7: create the pointer layer and its handlers.
    static inline std::function<void(VXNMain&)> initializePointer;
    // Step 8: start the widget library (it adds the global widget layer).
    static inline std::function<void(VXNMain&)> initializeWidgets;

    static void Clear() {
        markSystemCursorShown = nullptr;
        openAudio = nullptr;
        clearModifierKeys = nullptr;
        advanceAnimators = nullptr;
        initializePointer = nullptr;
        initializeWidgets = nullptr;
    }
};

} // namespace vxn
