// Installs the input, pointer and animator steps into the main object's start-up.
#pragma once

namespace vxn {

// Call once before VXNMain::Initialize.
void InstallInputHooks();

} // namespace vxn
