// Start-up steps owned by input, the engine pointer and the animators.
#include "InputHooks.h"

#include "AnimatorBase.h"
#include "Pointer.h"
#include "PointerEvents.h"
#include "PointerState.h"
#include "StartupHooks.h"
#include "VXNMain.h"

namespace vxn {

void InstallInputHooks() {
    StartupHooks::markSystemCursorShown = MarkSystemCursorShown;
    StartupHooks::clearModifierKeys = ClearModifierKeys;
    StartupHooks::advanceAnimators = AdvanceAnimators;
    StartupHooks::initializePointer = [](VXNMain& main) {
        // The main object is the one root pointer events enter through.
        RegisterRootTarget(&main, 0.0f);
        InitializePointer(main);
    };
}

} // namespace vxn
